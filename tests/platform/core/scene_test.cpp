/*
 * Drives scene objects and the world through whole engine steps and checks what their components
 * were told, and in which order. A probe component writes its callbacks to one shared trace, which
 * the tests read and empty between steps, so each expectation covers just the calls since the last
 * reading. Scenes and templates come from small built-in files that the fixture adds before a test
 * begins.
 */
#include <gmock/gmock.h>

#include "platform/assets/assets.h"
#include "platform/assets/register_type.h"
#include "platform/scene/world.h"
#include "tests/support/engine_test.h"

namespace Zendra::Vantorra::Platform {

class LifeProbe final : public Component {
 public:
  static inline std::string Trace;
  std::function<void()> DuringUpdate;

 private:
  // Asks for the owner on purpose: on a destroyed component this throws, so a callback that
  // outlives its object leaves an error and no entry.
  void Note(const char* what) const { Trace += Owner().Name() + '.' + what + ' '; }
  void OnInjected() override { Note("inject"); }
  void OnWake() override { Note("wake"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnUpdate() override {
    if (DuringUpdate) DuringUpdate();
    Note("update");
  }

  BOOST_DESCRIBE_CLASS(LifeProbe, (Component), (), (), ())
};
REGISTER_TYPE(LifeProbe);

namespace {

class Scenes : public EngineTest {
 protected:
  Scenes() {
    // The trace is static and outlives a test, so what an earlier one left is dropped here.
    TakeTrace();
    SystemOf<Assets>().AddBuiltIn({
        {"a.json", R"({"LifeProbe": {}})"},
        {"Scenes/One.json", R"({"Children": {"one": {"LifeProbe": {}, "Tag": "First"}}})"},
        {"Scenes/Two.json", R"({"Children": {"two": {"Active": false, "Tag": "Second"}}})"},
    });
  }
  static std::string TakeTrace() { return std::exchange(LifeProbe::Trace, {}); }

  World& world = SystemOf<World>();
};

TEST_F(Scenes, AComponentLivesByItsObjectsEffectiveActivity) {
  const auto shelf = SceneObject::Create("shelf");
  shelf->SetActive(false);
  const auto object = Instantiate(LoadTemplate("a"), shelf, Injection::On);
  Step();
  EXPECT_EQ(TakeTrace(), "a.inject ");

  object->SetParent(nullptr);
  EXPECT_EQ(TakeTrace(), "a.wake a.enable ");
  Step();
  object->SetParent(shelf);
  Step();
  // The shelf's activity reaches the object at once, while Destroy waits for the end of the step:
  // the object still counts as alive, updates once more and only then is disabled and destroyed.
  // It does not start a second time.
  shelf->SetActive(true);
  shelf->Destroy();
  EXPECT_TRUE(object);
  Step();

  EXPECT_EQ(TakeTrace(), "a.start a.update a.disable a.enable a.update a.disable a.destroy ");
  EXPECT_FALSE(object);
  EXPECT_THROW(object->Name(), DestroyedObjectException);
}

TEST_F(Scenes, ACallbackThatDestroysItsObjectOrThrowsDoesNotDisturbTheOthers) {
  const auto first = Instantiate(LoadTemplate<LifeProbe>("a"));
  const auto second = Instantiate(first);
  first->DuringUpdate = [&] { first->Owner().DestroyNow(); };
  second->Owner().SetName("b");
  TakeTrace();

  Step();

  // There is no "a.update": the probe's note after its own destruction throws, which the engine
  // logs before it goes on to update b.
  EXPECT_EQ(TakeTrace(), "a.start b.start a.disable a.destroy b.update ");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("A destroyed LifeProbe was used."));
}

TEST_F(Scenes, ReparentingKeepsTheWorldPoseEvenUnderAMirror) {
  const auto mirror = SceneObject::Create("mirror");
  mirror->SetLocalPosition({5, 0, 1});
  mirror->SetLocalEuler({0, 30, 0});
  mirror->SetLocalScale({-2, 2, 2});
  const auto object = SceneObject::Create("object");
  object->SetPosition({1, 2, 3});
  object->LookAt({4, 2, 7});
  const Vec3 ahead = object->LocalToWorld(AxisForward);

  object->SetParent(mirror, Keep::World);

  EXPECT_LT(glm::distance(object->LocalToWorld(AxisForward), ahead), 1e-4f);
  // From (1, 2, 3) to (4, 2, 7) is (3, 0, 4), of length 5, hence (0.6, 0, 0.8).
  EXPECT_LT(glm::distance(object->Forward(), Vec3(0.6f, 0, 0.8f)), 1e-4f);
  EXPECT_THROW(mirror->SetParent(object), InvalidOperationException);
}

TEST_F(Scenes, LoadsHappenNextFrameInOrderAndSpareWhatIsKept) {
  const auto kept = SceneObject::Create("kept");
  const auto lost = SceneObject::Create("lost");
  kept->KeepAcrossScenes();
  world.LoadScene("One");
  const auto added = world.LoadScene("Two", LoadMode::Additive);
  EXPECT_TRUE(world.IsLoaded("Two"));
  EXPECT_FALSE(world.FindByTag("Second"));
  Step();

  EXPECT_TRUE(added.IsCompleted());
  EXPECT_TRUE(kept && !lost);
  EXPECT_EQ(world.ActiveScene().Name(), "One");
  // Moves the object of scene One into scene Two, so that unloading Two takes it along. The new
  // parent is inactive, and is found by its tag all the same.
  world.FindByTag("First")->SetParent(world.FindByTag("Second"));
  world.UnloadScene("Two");
  Step();

  EXPECT_FALSE(world.FindByTag("First"));
  EXPECT_THROW(world.LoadScene("Three").Result(), ContentException);
}

}  // namespace
}  // namespace Zendra::Vantorra::Platform
