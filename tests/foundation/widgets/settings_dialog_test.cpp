/*
 * Runs the settings dialog inside a simulated game and checks what leaves it: opened links, the
 * support mail and the notice sent on closing. Install puts a fake cloud service in the container,
 * Open shows the dialog over a bare main screen, and the tests switch or read the fake's public
 * fields between taps.
 */
#include <gmock/gmock.h>

#include "foundation/widgets/settings_dialog.h"
#include "platform/ui/canvas.h"
#include "services/cloud/telvane_service.h"
#include "tests/support/foundation_test.h"

namespace Zendra::Vantorra::Game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Service and session are one object, so IsStarted alone decides whether callers get a session or
// null.
struct FakeTelvane final : ITelvaneService, Ostra::Session {
  Ostra::Session* TelvaneSession() override { return IsStarted ? this : nullptr; }
  // Space, ampersand and equals sign would break up a mailto query, so the expected link has them
  // as %20, %26 and %3D.
  Ostra::Player GetCurrentPlayer() const override { return {"a b&cc=x"}; }
  void OpenPrivacyWeb() override { ++PrivacyVisits; }

  Ostra::Assets* TelvaneAssets() override { return nullptr; }
  Ostra::Analytics* TelvaneAnalytics() override { return nullptr; }
  Task<> Start() override { return {}; }
  Task<bool> HandleRequiredConsents(std::string) override { return {}; }
  Task<bool> HandleEraser(std::string) override { return {}; }
  void Restore(const std::string&, std::function<void()>, std::function<void(ErrorCode)>) override {}
  std::unique_ptr<Ostra::Assets> CreateAssets() override { return {}; }
  std::unique_ptr<Ostra::Attribution> CreateAttribution() override { return {}; }
  std::unique_ptr<Ostra::Ads> CreateAds() override { return {}; }
  std::unique_ptr<Ostra::Analytics> CreateAnalytics() override { return {}; }
  std::unique_ptr<Ostra::TosDialog> CreateTosDialog(const std::string&) override { return {}; }
  std::unique_ptr<Ostra::ErasureDialog> CreateErasureDialog(const std::string&) override { return {}; }
  std::unique_ptr<Ostra::PrivacyWeb> CreatePrivacyWeb() override { return {}; }

  bool IsStarted = true;
  int PrivacyVisits = 0;
};

class Settings : public FoundationTest {
 protected:
  void Install(InjectionContainer& container) override {
    container.Single<FakeTelvane>().As<ITelvaneService>();
    SystemOf<Assets>().AddBuiltIn({
        {"UI/Blueprints/MainScreen.json", R"({"Extends": "UI/Bases/_ScreenBlueprint", "With": {"Id": "MainScreen"}})"},
        {"UI/Views/MainScreen.json", R"({"Extends": "Kit/SkyBackground", "UiBase": {}})"},
    });
  }

  static Ref<SettingsDialog> Open() {
    // The main screen is made only when no view is up, so a second Open in the same test adds just
    // a dialog.
    if (Ui().Views().empty()) Ui().CreateAndShow(UiId::MainScreen);
    return Ui().CreateAndShow<SettingsDialog>(UiId::SettingsDialog);
  }
  static FakeTelvane& Telvane() { return ServiceLocator<FakeTelvane>::Service(); }
};

TEST_F(Settings, OpensItsLinks) {
  Open();
  game.Wait(0.5).Screenshot("settings_dialog");
  game.Tap("Community").Tap("Privacy").Tap("User Agreement").Tap("Open Source").Tap("Support");

  // Privacy goes through the service and not through Links, which is why five taps leave four
  // links.
  EXPECT_EQ(Telvane().PrivacyVisits, 1);
  EXPECT_THAT(outside->Links,
              ElementsAre(HasSubstr("community"), HasSubstr("eula"), HasSubstr("licences"),
                          "mailto:support@vantorra.example?subject=Vantorra:&body=%0A%0A%0A%0A%0A--%20Please%20keep%20"
                          "this%20information%0ACustomer%20Id:%20a%20b%26cc%3Dx%0AGame:%20Vantorra%0A--%0A%0A"));
}

TEST_F(Settings, TheSupportMailNeedsASessionAndNamesTheEdition) {
  SystemOf<Assets>().AddBuiltIn(
      {{"Settings/Application.json", R"({"Type": "ApplicationSettings", "Identifier": "other"})"}});
  Open();
  // The tap without a session must open nothing: the single matcher below fails if both taps leave
  // a link.
  Telvane().IsStarted = false;
  game.Tap("Support");
  Telvane().IsStarted = true;
  game.Tap("Support");

  EXPECT_THAT(outside->Links, ElementsAre(HasSubstr("subject=Tarnwick:")));
}

TEST_F(Settings, EitherButtonClosesItButNotWhileItIsStillOpening) {
  for (const auto* button : {"Gear", "CloseButton"}) {
    const auto dialog = Open();
    std::vector<float> notices;
    // Declared after the vector that it captures by reference, so it is destroyed before it.
    const auto listening = dialog->OnOutAnimationEnded.Subscribe([&](float seconds) { notices.push_back(seconds); });

    // One step in, the dialog is still opening; this early tap at the gear's place must not close
    // it.
    game.Step().TapAt(Canvas::Of(dialog->Owner())->ToScreenPoint(game.Find("Gear")->Position())).Wait(1);
    EXPECT_TRUE(dialog);
    game.Tap(button).Wait(1);

    EXPECT_FALSE(dialog);
    // Exactly one notice shows that the early tap started no closing of its own.
    EXPECT_THAT(notices, ElementsAre(testing::FloatEq(0.14f)));
  }
}

}  // namespace

}  // namespace Zendra::Vantorra::Game
