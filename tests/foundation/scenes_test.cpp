/*
 * Checks the order in which scenes begin, become ready, end and are announced. A test scene writes
 * its steps to a Journal system, and the fixture adds a "loaded" line to the same journal whenever
 * SceneLoaded fires. Settle runs some frames and takes the lines out, so comparing whole lists
 * also catches steps that are repeated, missing or out of order. The test of the link opener
 * shares only the fixture and runs a real script.
 */
#include <gmock/gmock.h>

#include "commons/system/files.h"
#include "foundation/scenes/scene_service.h"
#include "platform/assets/register_type.h"
#include "platform/graphics/cameras/camera.h"
#include "platform/tasks/waits.h"
#include "platform/tasks/workers.h"
#include "tests/support/foundation_test.h"

namespace Zendra::Vantorra::Game {
namespace {

using testing::ElementsAre;

struct Journal final : System {
  std::vector<std::string> Lines;
};

struct TestScene final : SceneBaseOf<SceneContext> {
  Routine InitializeInternal(std::shared_ptr<SceneContext>) override {
    Note("begins");
    // The pause leaves a gap in which a switch can strike: a scene abandoned here has noted
    // "begins" but never notes "is ready".
    co_await WaitSeconds(1);
    Note("is ready");
  }
  void Terminate() override {
    Note("ends");
    SceneBase::Terminate();
  }
  // The name is that of the object in the JSON file, not of the scene: Scenes/AB.json holds an
  // object "B", so its lines read "B begins".
  void Note(const std::string& what) const { SystemOf<Journal>().Lines.push_back(Owner().Name() + ' ' + what); }

  BOOST_DESCRIBE_CLASS(TestScene, (SceneBase), (), (), ())
};
REGISTER_TYPE(TestScene);

class Scenes : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    SystemOf<Assets>().AddBuiltIn({
        {"Scenes/A.json", R"({"Children": {"A": {"TestScene": {}}}})"},
        {"Scenes/AB.json", R"({"Children": {"B": {"TestScene": {}}}})"},
        {"Scenes/Bare.json", R"({"Children": {"Eye": {"Camera": {}, "DisableCameraOnSceneLoad": {}}}})"},
    });
    SystemOf<StartUpFlag>().IsStarted = true;
    // A scene without a SceneBase, such as Bare, arrives as null and is noted as "none".
    _loaded = Service().SceneLoaded.Subscribe([](const auto&, const Ref<SceneBase>& current) {
      SystemOf<Journal>().Lines.push_back("loaded " + (current ? current->Owner().Name() : "none"));
    });
  }

  static ISceneService& Service() { return ServiceLocator<ISceneService>::Service(); }
  // Twenty frames outlast the one-second wait of a test scene. The exchange empties the journal,
  // so the next expectation sees only later lines.
  std::vector<std::string> Settle() {
    Step(20);
    return std::exchange(SystemOf<Journal>().Lines, {});
  }

 private:
  Subscription _loaded;
};

TEST_F(Scenes, EachLoadedSceneIsInitialisedOnce) {
  Service().LoadScene("A");
  EXPECT_THAT(Settle(), ElementsAre("A begins", "A is ready", "loaded A"));
  Service().LoadSceneAsync("Bare");
  EXPECT_THAT(Settle(), ElementsAre("A ends", "loaded none"));
}

TEST_F(Scenes, ASecondSwitchAbandonsTheFirstScenesInitialisation) {
  Service().LoadScene("A");
  // No frame passes between the two calls, yet A has begun and must still be ended. It is never
  // announced as loaded.
  Service().LoadScene("AB");

  EXPECT_THAT(Settle(), ElementsAre("A begins", "A ends", "B begins", "B is ready", "loaded B"));
  EXPECT_FALSE(Service().CheckIfSceneIsLoaded("A"));
}

TEST_F(Scenes, AFailedLoadDoesNotBlockTheNext) {
  game.AllowErrors("Missing");
  Service().LoadScene("Missing");
  Service().LoadScene("A");

  EXPECT_THAT(Settle(), ElementsAre("A begins", "A is ready", "loaded A"));
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Scenes, TheLaunchSceneClaimsItselfAfterStartUpAndAdditiveOnesDoNot) {
  SystemOf<StartUpFlag>().IsStarted = false;
  // Loading through the world bypasses the service, as at launch. Nothing is noted until the flag
  // is set, and then "loaded A" comes before "A begins", the reverse of a switch through the
  // service.
  SystemOf<World>().LoadScene("A");
  EXPECT_THAT(Settle(), testing::IsEmpty());

  SystemOf<StartUpFlag>().IsStarted = true;
  Step();
  Service().LoadSceneAdditive("AB");
  Service().LoadSceneAdditive("Bare");
  // The additive AB adds no line at all: its object B is neither begun nor announced.
  EXPECT_THAT(Settle(), ElementsAre("loaded A", "A begins", "A is ready"));
  EXPECT_FALSE(SystemOf<World>().FindScene("Bare")->Roots().at(0)->IsActiveSelf());
}

TEST_F(Scenes, OneCanBringAnotherAlongWithoutItsCameras) {
  SystemOf<Assets>().AddBuiltIn({
      {"Scenes/Host.json", R"({"Children": {"Loader": {"LoadAnotherScene": {
          "SceneName": "Guest", "LoadOnAwake": true, "RemoveCamerasInScene": true}}}})"},
      {"Scenes/Guest.json", R"({"Children": {"Eye": {"Camera": {}}}})"},
  });
  Service().LoadScene("Host");
  Settle();

  auto& world = SystemOf<World>();
  EXPECT_TRUE(world.IsLoaded("Host"));
  const auto guest = world.FindScene("Guest");
  // Only the camera component is off here, whereas Bare loaded additively has its whole object
  // inactive.
  EXPECT_FALSE(guest->Roots().at(0)->GetComponentInChildren<Camera>()->IsEnabled());
}

TEST_F(Scenes, LinksReachTheOpenerAsOneArgument) {
  const TemporaryFolder folder;
  const auto script = folder.Path() / "opener";
  // The script writes each argument followed by a bar, so a link split at its space would give two
  // bars. The log is renamed into place when complete, because the loop below reads it as soon as
  // it exists.
  WriteFileAtomically(script, "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.part\" && mv \"$0.part\" \"$0.log\"\n");
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  SystemLinkOpener opener(script);
  const std::string link = "https://a.example/?q=1 2;$(id)";

  opener.Open(link);
  const auto log = folder.Path() / "opener.log";
  // The script runs in a process of its own, so the test polls for up to 3000 times 10 ms, or 30
  // seconds.
  for (int i = 0; i < 3000 && !std::filesystem::exists(log); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));

  EXPECT_EQ(ReadFile(log), link + '|');
  EXPECT_THROW(opener.Open("--help"), ArgumentException);
  EXPECT_THROW(opener.Open("file:///etc/passwd"), ArgumentException);
}

}  // namespace

}  // namespace Zendra::Vantorra::Game
