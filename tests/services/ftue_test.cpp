/*
 * The tests drive the tutorial service through scripted steps from a built-in JSON asset and
 * compare what it did with one line of text. The fixture is itself the analytics adapter, so
 * analytics events and executed behaviours land in the same trace in the order they happen.
 * Finished steps are kept in a file in a temporary folder, and a restart builds the service anew
 * over that file.
 */
#include "commons/system/files.h"
#include "foundation/core/adapters.h"
#include "foundation/core/application.h"
#include "foundation/core/service_locator.h"
#include "foundation/scenes/scene_service.h"
#include "platform/scene/world.h"
#include "services/analytics/analytics_adapter.h"
#include "services/ftue/ftue_behaviours.h"
#include "services/ftue/ftue_service.h"
#include "tests/services/services_fixture.h"

namespace Zendra::Vantorra::Game {
namespace {

class TutorialSteps : public ServicesFixture, private IAnalyticsAdapter {
 protected:
  TutorialSteps() {
    SetPersistentDataFolder(_data.Path());
    // The conditions are chosen for their outcome. MinLevel 1 holds, so "skipped" is passed over;
    // MaxLevel 0 does not, so "b" is kept and "outgrown" is left without running its two empty
    // behaviours.
    SystemOf<Assets>().AddBuiltIn({
        {"Scenes/Ftue.json", "{}"},
        {"Scenes/Main.json", "{}"},
        {"Settings/Application.json", R"({"Type": "ApplicationSettings", "Identifier": "vantorra"})"},
        {"Ftue/FtueStepsSolmara.json", R"({"Type": "FtueSteps", "Steps": [
          {"Id": "a", "BehaviourList": [
            {"Text": "a1", "FtueStepBehaviourAnalyticsIndex": 7, "FtueStepBehaviourAnalyticsDescription": "UseSkill0"},
            {"Text": "a2"}]},
          {"Id": "skipped", "SkipConditionList": [{"Condition": "MinLevel", "Value": "1"}], "BehaviourList": [{}]},
          {"Id": "b", "SkipConditionList": [{"Condition": "MaxLevel", "Value": "0"}],
           "ConditionList": [{"Condition": "Location", "Value": "Main"}], "BehaviourList": [{"Text": "b1"}]},
          {"Id": "outgrown", "ConditionList": [{"Condition": "MaxLevel", "Value": "0"}], "BehaviourList": [{}, {}]},
          {"Id": "c", "BehaviourList": [{"Text": "c1"}, {"Text": "c2"}]}]})"},
    });
    SystemOf<InjectionContainer>().SingleOnNewObject<SceneService>().As<ISceneService>();
    Start();
    Restart();
  }

  void Restart() {
    // The old service is destroyed before the new one is built, so what the new one knows of
    // finished steps has to come from the file.
    ftue.emplace(JsonSerializerAdapter::Default(), static_cast<IAnalyticsAdapter&>(*this));
    _listening = ftue->OnExecuteStepBehaviour.Subscribe(
        [this](const auto& behaviour, const auto&) { trace += behaviour.Text + ' '; });
  }
  std::filesystem::path ProgressFile() const { return _data.Path() / "Ftue_Steps_Done"; }

  std::optional<FtueService> ftue;
  std::string trace;

 private:
  void LogProperties(const std::string& name, const Json& properties) override {
    trace += fmt::format("{}:{}:{} ", name, properties["Id"].get<int>(), properties["Details"].get<std::string>());
  }

  TemporaryFolder _data;
  Subscription _listening;
};

TEST_F(TutorialSteps, RunInOrderWhereTheirConditionsHold) {
  auto& world = SystemOf<World>();
  ftue->TryExecuteBehaviour();
  ftue->Advance({}, true);
  Step();
  EXPECT_EQ(trace, "TutorialStep:1:FunnelInitialized a1 TutorialStep:7:UseSkill0 a2 ");
  EXPECT_EQ(world.Scenes().back()->Name(), "Ftue");
  // Two behaviours of the step have run by now, yet the scene must have been loaded just once.
  EXPECT_EQ(std::ranges::count(world.Scenes(), "Ftue", [](const auto& scene) { return scene->Name(); }), 1);

  trace.clear();
  ftue->Advance();
  Step();
  EXPECT_FALSE(world.IsLoaded("Ftue"));
  // Step "b" asks for the location Main, so the scene has to be there before its behaviour is
  // tried.
  world.LoadScene("Main");
  Step();
  ftue->TryExecuteBehaviour();
  ftue->Advance();
  ftue->TryExecuteBehaviour();
  ftue->Advance();
  ftue->Advance();

  EXPECT_EQ(trace, "b1 c1 c2 ");
  EXPECT_EQ(ftue->GetCurrentStep(), nullptr);
  // Steps that were passed over count as completed too, and stand in the order of the script.
  EXPECT_EQ(ReadFile(ProgressFile()), R"({"StepsCompleted":["a","skipped","b","outgrown","c"]})");
}

TEST_F(TutorialSteps, ResumeAtTheFirstStepThatTheFileDoesNotList) {
  // A listed "b" does not help while "a" is missing. Unknown ids and the order in the file do not
  // matter, and an unreadable file counts as no progress.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"StepsCompleted": ["b"]})", "a1"},
      {R"({"StepsCompleted": ["gone", "skipped", "a"]})", "b1"},
      {"{rubbish", "a1"},
  };
  for (const auto& [file, text] : cases) {
    WriteFileAtomically(ProgressFile(), file);
    Restart();
    EXPECT_EQ(ftue->GetCurrentStepBehaviour()->Text, text) << file;
  }
  ftue->GoToNextStep();
  ftue->ResetFtue();
  EXPECT_EQ(ftue->GetCurrentStep()->Id, "a");
  EXPECT_FALSE(std::filesystem::exists(ProgressFile()));
}

TEST_F(TutorialSteps, AnExecutorRefusesWhatItCannotDo) {
  using testing::ThrowsMessage;
  // The type does not fit the first executor. It fits the second, which then fails because no
  // button has the tag.
  const FtueStepBehaviour hide{.Type = FtueStepBehaviourType::HideAbilityButton, .HideShowAbilityTag = "Slot9"};
  EXPECT_THAT([&] { FtueShowUiScreenBehaviour().Execute(hide); },
              ThrowsMessage<Exception>("Wrong Behaviour Type Created!"));
  EXPECT_THAT([&] { FtueShowHideAbilityBehaviour().Execute(hide); },
              ThrowsMessage<Exception>(testing::StartsWith("AbilityButton with tag Slot9 not found")));
}

}  // namespace
}  // namespace Zendra::Vantorra::Game
