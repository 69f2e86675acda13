#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commons/event.h"
#include "foundation/presentation/color_settings.h"
#include "foundation/presentation/element_view.h"
#include "platform/tasks/task.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/button.h"
#include "services/characters/character_model.h"

namespace Zendra::Vantorra::Game {
class PhotoStudioCharacterViewPresenter;
class StarsProgressBar;
class TeamModel;
}  // namespace Zendra::Vantorra::Game

namespace Zendra::Vantorra::Game::Screens {

/// Whether the selected slot holds a hero.
BOOST_DEFINE_ENUM_CLASS(BattleSelectionType, Swap, Empty)

enum class CharacterLoadingState { NotStarted, Loading, Completed };

/// One place in the team, with the live portrait of its hero.
class HeroTeamSlotView final : public Component, public IElementView {
 public:
  struct SwapOverlay {
    BattleSelectionType SelectionType = BattleSelectionType::Swap;
    Ref<SceneObject> Overlay;

    BOOST_DESCRIBE_CLASS(SwapOverlay, (), (SelectionType, Overlay), (), ())
  };

  void Initialize(std::shared_ptr<const ColorSettings> colorSettings, std::function<void()> onClicked,
                  std::function<void(CharacterLoadingState)> onLoadingState);
  void Terminate();

  /// Null while the slot is empty.
  const std::shared_ptr<CharacterModel>& Character() const { return _character; }
  void Set(std::shared_ptr<CharacterModel> character);
  /// What is shown while another slot is selected.
  void SetSwapVisuals(std::optional<BattleSelectionType> selectionType);
  bool IsLoading() const { return _isLoading; }
  Ref<SceneObject> ElementSymbol() const override { return ObjectOf(_colorIcon); }

 private:
  Task<> SetViewModel(std::string assetId, CharacterColor color);
  void SetUnavailable(bool value);

  Ref<Image> _backgroundGradient;
  Ref<Image> _foregroundGradient;
  Ref<PhotoStudioCharacterViewPresenter> _characterViewPresenter;
  Ref<Button> _button;
  Ref<Image> _colorIcon;
  std::vector<SwapOverlay> _swapOverlays;
  Ref<Label> _nameText;
  Ref<StarsProgressBar> _stars;
  Ref<SceneObject> _powerContainer;
  Ref<Label> _powerText;
  Ref<UiGroup> _fadeGroup;
  Ref<SceneObject> _unavailableOverlay;

  std::shared_ptr<CharacterModel> _character;
  std::shared_ptr<const ColorSettings> _colorSettings;
  /// Empty once the view is terminated.
  std::function<void(CharacterLoadingState)> _characterLoadingHandle;
  bool _isLoading = false;
  Subscription _click;

  BOOST_DESCRIBE_CLASS(HeroTeamSlotView, (Component), (), (),
                       (_backgroundGradient, _foregroundGradient, _characterViewPresenter, _button, _colorIcon,
                        _swapOverlays, _nameText, _stars, _powerContainer, _powerText, _fadeGroup, _unavailableOverlay))
};

/// Keeps a row of slots in step with a team. A view moves along with its hero, so that it keeps its portrait.
class HeroTeamPresenter final : public Component {
 public:
  void Initialize(std::function<void(int slotIndex)> slotClickedHandle, std::function<void(bool)> isFullyLoadedHandle);
  void Terminate();

  void SetTeam(std::shared_ptr<TeamModel> team);
  void SetSelectedSlot(int slotIndex, BattleSelectionType selectionType);
  void ClearSelection();
  /// In the world.
  Vec3 GetItemPosition(int slotIndex) const { return _slotViews.at(slotIndex)->Owner().Position(); }

 private:
  void HandleSwappedCharacters(const CharacterModels& current);
  void UpdateCharacters(const CharacterModels& characters);

  /// In the order of the slots.
  std::vector<Ref<HeroTeamSlotView>> _slotViews;
  Subscription _teamChanges;

  BOOST_DESCRIBE_CLASS(HeroTeamPresenter, (Component), (), (), (_slotViews))
};

}  // namespace Zendra::Vantorra::Game::Screens
