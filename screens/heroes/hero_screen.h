/*
 * Puts one hero's screen together from parts that are declared elsewhere: the cards and their
 * abilities, the panels for levels and stars, and the tags that drift around the model. The screen
 * holds the tag group by value and drives it from its own update, while the cards, panels and
 * labels are references. The state that opens the screen carries nothing but a hero's id;
 * everything else is looked up through the injected services or kept in the fields below.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combat_screen/cards/card_view_pool_adapter.h"
#include "foundation/ui/ui_base.h"
#include "screens/heroes/hero_screen_cards.h"
#include "screens/heroes/hero_screen_panels.h"
#include "screens/heroes/hero_screen_tags.h"

namespace Zendra::Vantorra::Game {
class IUiService;
class LevelUpEffect;
class PhotoStudioCharacterViewPresenter;
// Declared without its values, which is enough to pass it as a parameter. Its underlying type is
// int here, so the full definition must not choose another.
enum class LevelUpType;
struct GlobalStateService;
}  // namespace Zendra::Vantorra::Game

namespace Zendra::Vantorra::Game::Screens {

struct HeroScreenState : UiState {
  std::string HeroId;
};
BOOST_DESCRIBE_STRUCT(HeroScreenState, (UiState), (HeroId))

class HeroScreenStateFactory final : public UiStateFactoryOf<HeroScreenState> {
 public:
  // An empty optional means that there is no default, which is not the same as a default whose
  // HeroId is empty.
  std::optional<HeroScreenState> DefaultState;

 private:
  HeroScreenState CreateState() override;

  BOOST_DESCRIBE_CLASS(HeroScreenStateFactory, (UiStateFactory), (DefaultState), (), ())
};

/// The hero that is selected in the global state: its live model, its cards, and the ways in which it grows.
class HeroScreen final : public UiBaseOf<HeroScreenState> {
 public:
  /// Reads the hero again each time; only the cards are made once.
  void Show(Transition transitionMode = {}, Callback onDone = {}) override;
  void Terminate() override;
  void PlayUpgradeAnimation(LevelUpType type);

 private:
  static constexpr const char* UiSortingLayerName = "UI";

  void InitializeInternal(HeroScreenState& state) override;
  // The tag group is a plain class and gets no updates of its own, so without this call the tags
  // would never drift. Before the group is initialized it holds no tags, and the call moves
  // nothing.
  void OnUpdate() override { _tags.UpdateAnimations(); }

  Routine UpdateAndShowHero();
  Task<> SetCharacterViewPresenterAsync();
  void InitializeHeroContext();
  void UpdateHeroCardsAbilities();
  void UpdateUpgradeInfo();
  void SetTagsInfo();
  void UpdateButtonsState();
  int Level() const;

  void OnButtonUpgradeClicked();
  void OnPromoted();
  void OnButtonInfoClicked();

  Injected<IUiService> _uiService;
  Injected<Core::Combats::CardViewPoolAdapterFactory> _cardPoolFactory;
  Injected<IResourceService> _resourceService;
  Injected<GlobalStateService> _globalStateService;
  Injected<ICharacterService> _characterService;
  Injected<ApiGatewayClient> _apiGatewayClient;

  std::shared_ptr<TimelineAsset> _ascensionTimeline;
  Ref<Button> _backButton;
  Ref<Button> _homeButton;
  Ref<Button> _buttonInfo;
  /// May be none.
  Ref<Button> _buttonWeaponUpgrade;
  /// The last is the place of the special ability.
  std::vector<Ref<SceneObject>> _cardAbilitiesTransforms;
  Ref<Core::Combats::CardView> _cardTemplate;
  Ref<CharacterColorCardView> _characterColorCardView;
  /// What the figures on the cards look at.
  Ref<SceneObject> _characterLookatPosition;
  Ref<PhotoStudioCharacterViewPresenter> _characterViewPresenter;
  Ref<Label> _heroName;
  Ref<Label> _heroRarity;
  Ref<HeroScreenAbilitiesViewContainer> _heroScreenAbilitiesViewContainer;
  Ref<HeroScreenUpgrade> _heroScreenUpgrade;
  Ref<HeroScreenPromotePresenter> _promotePresenter;
  Ref<HeroScreenTagItem> _tagPower;
  Ref<HeroScreenTagItem> _tagRace;
  Ref<HeroScreenTagItem> _tagRole;

  HeroScreenTags _tags;
  std::shared_ptr<CharacterModel> _characterModel;
  // Owned by the screen alone. The screen declares no destructor, and the implicit one needs the
  // adapter's full type, so its header is included above instead of a forward declaration.
  std::unique_ptr<Core::Combats::CardViewPoolAdapter> _cardViewPoolAdapter;
  Ref<LevelUpEffect> _levelUpEffect;
  RunningRoutine _showing;
  Subscriptions _clicks;

  // The last list names private members. A new reference must be added to it to be seen by
  // reflection, and a renamed one must be renamed here too. Injected services and the fields that
  // change while the screen runs are not in it.
  BOOST_DESCRIBE_CLASS(HeroScreen, (UiBase), (), (),
                       (_ascensionTimeline, _backButton, _homeButton, _buttonInfo, _buttonWeaponUpgrade,
                        _cardAbilitiesTransforms, _cardTemplate, _characterColorCardView, _characterLookatPosition,
                        _characterViewPresenter, _heroName, _heroRarity, _heroScreenAbilitiesViewContainer,
                        _heroScreenUpgrade, _promotePresenter, _tagPower, _tagRace, _tagRole))
};

}  // namespace Zendra::Vantorra::Game::Screens
