/*
 * Declares the hub screen, the state it starts from and the help dialog. MainStateFactory makes
 * the MainState, and the screen reads it once, during initialization, to decide on the level
 * select screen. Widgets, texts and links are listed in BOOST_DESCRIBE_CLASS, while services are
 * injected and subscriptions exist only at run time.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/ui/ui_base.h"
#include "platform/container/injected.h"

namespace Zendra::Vantorra::Game {
class DungeonService;
class FeatureGatedButton;
class FeatureGateModel;
class FtueService;
class IIslandService;
class ILinkOpener;
class IUiService;
struct GlobalStateService;
}  // namespace Zendra::Vantorra::Game

namespace Zendra::Vantorra::Game::Screens {

class ILabyrinthService;
class MainScreenIslandsPresenter;
class PlayerProfilePresenter;

// The default opens nothing, so a plain MainState leaves the hub on its own.
struct MainState : UiState {
  /// What the main screen opens over itself. Only the level select screen has an effect.
  UiId UiToOpenId = UiId::DefaultUi;
};
BOOST_DESCRIBE_STRUCT(MainState, (UiState), (UiToOpenId))

/// Leads a player who comes from a battle back to the list of levels.
class MainStateFactory final : public UiStateFactoryOf<MainState> {
  // Asks for the level select screen only if the global state names both a dungeon and an island.
  MainState CreateState() override;

  MainState _defaultState;
  Injected<GlobalStateService> _globalStateService;

  BOOST_DESCRIBE_CLASS(MainStateFactory, (UiStateFactory), (), (), (_defaultState))
};

/// The hub of the game, and the root of the screen stack.
class MainScreen final : public UiBaseOf<MainState> {
 public:
  /// Placeholders of the locked text.
  static constexpr const char* FEATURE_NAME_KEY = "<FEATURE_NAME>";
  // Replaced by the player level from the gate's blueprint, before the name is filled in.
  static constexpr const char* REQUIRED_LEVEL_KEY = "<REQUIRED_LEVEL>";

  void Show(Transition transitionMode = {}, Callback onDone = {}) override;
  void Terminate() override;

 private:
  void InitializeInternal(MainState& state) override;
  void BindButtons();
  void BindLabyrinth();
  // Gives a button its action, and OnNotUnlocked as the answer while its feature is not unlocked.
  // The action may be empty.
  void Bind(Ref<FeatureGatedButton> button, std::function<void()> action);
  void OnNotUnlocked(const FeatureGateModel& gate, Vec3 position);
  void OnDiscordCallBack();
  void OnSettingsCallback();
  // The time is the delay before the gear returns; it is 0 when the dialog was removed.
  void ShowSettingsButton(float time);
  void CheckAndGoToLevelScreen(UiId id);
  // True if some FTUE step forces a combat in this dungeon.
  bool HasDungeonOnFtue(const std::string& dungeonId) const;

  Ref<PlayerProfilePresenter> _playerProfile;
  Ref<MainScreenIslandsPresenter> _islandsPresenter;
  Ref<FeatureGatedButton> _playerProfileButton;
  Ref<FeatureGatedButton> _heroCollectionButton;
  Ref<FeatureGatedButton> _merchantButton;
  Ref<FeatureGatedButton> _helpButton;
  Ref<FeatureGatedButton> _gachaButton;
  Ref<FeatureGatedButton> _settingsButton;
  Ref<FeatureGatedButton> _discordButton;
  /// For features that are announced, but lead nowhere yet.
  std::vector<Ref<FeatureGatedButton>> _disabledButtons;
  // Switched on outside the labyrinth and off inside it, at each change of the labyrinth scene.
  Ref<Button> _backToLabyrinthButton;
  // Needs both placeholders to show the name and the level of a locked feature.
  std::string _featureLockedText = "<FEATURE_NAME> unlocked at level <REQUIRED_LEVEL>!";
  std::string _featureComingSoonText = "Coming Soon";
  // Which of the two links opens depends on the edition that ApplicationSettings reports.
  std::string _vantorraCommunityLink;
  std::string _tarnwickCommunityLink;

  Injected<IUiService> _uiService;
  Injected<ILabyrinthService> _labyrinthService;
  Injected<IIslandService> _islandService;
  Injected<DungeonService> _dungeonService;
  Injected<GlobalStateService> _globalStateService;
  Injected<FtueService> _ftueService;
  Injected<ILinkOpener> _links;
  // Filled for one settings dialog at a time and cleared as soon as one of its events arrives.
  Subscriptions _settingsDialogEvents;
  // The handlers capture the screen, so Terminate clears them.
  Subscriptions _labyrinthEvents;

  BOOST_DESCRIBE_CLASS(MainScreen, (UiBase), (), (),
                       (_playerProfile, _islandsPresenter, _playerProfileButton, _heroCollectionButton, _merchantButton,
                        _helpButton, _gachaButton, _settingsButton, _discordButton, _disabledButtons,
                        _backToLabyrinthButton, _featureLockedText, _featureComingSoonText, _vantorraCommunityLink,
                        _tarnwickCommunityLink))
};

/// Explains the game in a few fixed lines.
class HelpDialog final : public UiBaseOf<UiState> {
  void InitializeInternal(UiState& state) override;

  Ref<Button> _exitButton;
  Ref<Button> _okButton;
  Subscription _okClick;

  BOOST_DESCRIBE_CLASS(HelpDialog, (UiBase), (), (), (_exitButton, _okButton))
};

}  // namespace Zendra::Vantorra::Game::Screens
