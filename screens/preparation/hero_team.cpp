/*
 * Shows a team as a row of slots and loads a portrait for each hero. The presenter subscribes to
 * the team; on a change it first reorders the views to follow their heroes, then gives new
 * characters to the views that still differ. Each slot fills in its texts at once and loads its
 * portrait in a coroutine, one load at a time. Loading states flow back through a callback, from
 * which the presenter works out whether any slot is still loading. Initialize must come before
 * SetTeam, because Set uses the colour settings and the callback stored there.
 */
#include "screens/preparation/hero_team.h"

#include <algorithm>
#include <utility>

#include "combat_scene/characters/character_view.h"
#include "commons/guards.h"
#include "foundation/core/log.h"
#include "foundation/presentation/value_presentation.h"
#include "foundation/ui/controls/progress_bars.h"
#include "platform/assets/register_type.h"
#include "platform/tasks/waits.h"
#include "screens/photo_studio/photo_studio_view.h"
#include "services/characters/team_service.h"

namespace Zendra::Vantorra::Game::Screens {
namespace {

constexpr float UnavailableAlpha = 0.5f;

}  // namespace

REGISTER_TYPE(HeroTeamSlotView);
REGISTER_TYPE(HeroTeamPresenter);

void HeroTeamSlotView::Initialize(std::shared_ptr<const ColorSettings> colorSettings, std::function<void()> onClicked,
                                  std::function<void(CharacterLoadingState)> onLoadingState) {
  // Set reads the settings again for every new hero, so the slot keeps its own share of them.
  _colorSettings = std::move(colorSettings);
  _characterLoadingHandle = std::move(onLoadingState);
  _click = _button->OnClick.Subscribe(std::move(onClicked));
  _characterViewPresenter->Initialize(PhotoStudioType::Portrait);
  _stars->Initialize(_colorSettings);
  _colorIcon->Owner().SetActive(false);
  _stars->Owner().SetActive(false);
  _powerContainer->SetActive(false);
  SetSwapVisuals(std::nullopt);
}

void HeroTeamSlotView::Terminate() {
  // A portrait load may still be suspended at this point. The empty callback is its signal to stop
  // when it resumes.
  _characterLoadingHandle = nullptr;
  _characterViewPresenter->Terminate();
}

void HeroTeamSlotView::Set(std::shared_ptr<CharacterModel> character) {
  _character = std::move(character);
  // An empty slot keeps its old texts and only drops the character. The dimming follows when
  // SetSwapVisuals next runs, which UpdateCharacters sees to through ClearSelection.
  if (!_character) return;
  const PlayerCombatant& hero = _character->Owned();
  SetSwapVisuals(std::nullopt);
  // The task is not awaited, so the name, stars and power below do not wait for the portrait.
  SetViewModel(_character->Blueprint().AssetId, hero.Color);

  _nameText->SetText(_character->Blueprint().Name);
  _stars->Owner().SetActive(true);
  _stars->SetProgress(hero.Stars);
  _powerContainer->SetActive(true);
  _powerText->SetText(ToPresentation(hero.Power));

  const ColorSettingsItem& look = Deref((*_colorSettings)[hero.Color], "The look of the hero's colour");
  _backgroundGradient->SetColor(look.GraphicsColor);
  _foregroundGradient->SetColor(look.GraphicsColor);
  _colorIcon->Owner().SetActive(true);
  _colorIcon->SetSprite(look.Icon);
}

void HeroTeamSlotView::SetSwapVisuals(std::optional<BattleSelectionType> selectionType) {
  // An empty optional equals no selection type, so nullopt switches every overlay off. With Swap,
  // a slot that holds a hero shows just its Swap overlays, and an empty slot shows none.
  for (const auto& swap : _swapOverlays) swap.Overlay->SetActive(_character && selectionType == swap.SelectionType);
  SetUnavailable(!_character);
}

// The asset id is taken by value because the coroutine can outlive the caller's string.
Task<> HeroTeamSlotView::SetViewModel(std::string assetId, CharacterColor color) {
  _characterLoadingHandle(CharacterLoadingState::NotStarted);
  while (_isLoading) co_await NextFrame();
  // Terminate may have run during the wait, and calling an empty std::function would throw.
  if (!_characterLoadingHandle) co_return;

  _characterLoadingHandle(CharacterLoadingState::Loading);
  _isLoading = true;
  try {
    // The model is loaded without a colour and gets the hero's colour at the end, once it exists.
    co_await _characterViewPresenter->SetAsync(assetId, CharacterColor::None);
  } catch (const std::exception& error) {
    Log::Instance().Error("The portrait of " + assetId + " could not be loaded.", error);
    if (_characterViewPresenter) _characterViewPresenter->Show(false);
  }
  // The flag is cleared before Completed is reported, since the presenter's callback polls
  // IsLoading. It is also cleared after a failed load, or later loads would wait forever.
  _isLoading = false;
  if (!_characterLoadingHandle) co_return;

  _characterLoadingHandle(CharacterLoadingState::Completed);
  if (const auto model = _characterViewPresenter->CharacterView()) model->SetColor(color);
}

void HeroTeamSlotView::SetUnavailable(bool value) {
  _fadeGroup->SetAlpha(value ? UnavailableAlpha : 1);
  _unavailableOverlay->SetActive(value);
  _backgroundGradient->Owner().SetActive(!value);
  _foregroundGradient->Owner().SetActive(!value);
}

void HeroTeamPresenter::Initialize(std::function<void(int)> slotClickedHandle,
                                   std::function<void(bool)> isFullyLoadedHandle) {
  const auto colorSettings = ColorSettingsLoader::Load();
  const auto onLoadingState = [this, isFullyLoadedHandle](CharacterLoadingState) {
    isFullyLoadedHandle(std::ranges::none_of(_slotViews, [](const auto& view) { return view->IsLoading(); }));
  };
  for (const auto& view : _slotViews) {
    const auto onClicked = [this, view, slotClickedHandle] {
      // The index is looked up at the time of the click because views change places. A view that
      // began at 0 and moved to 2 reports 2.
      slotClickedHandle(static_cast<int>(std::ranges::find(_slotViews, view) - _slotViews.begin()));
    };
    view->Initialize(colorSettings, onClicked, onLoadingState);
  }
}

void HeroTeamPresenter::Terminate() {
  _teamChanges.Dispose();
  for (const auto& view : _slotViews) view->Terminate();
}

void HeroTeamPresenter::SetTeam(std::shared_ptr<TeamModel> team) {
  _teamChanges = team->CharactersChanged.Subscribe([this](const auto&, const CharacterModels& current) {
    // Views have to move before characters are compared, otherwise a plain swap would reload both
    // portraits.
    HandleSwappedCharacters(current);
    UpdateCharacters(current);
  });
  UpdateCharacters(team->Characters());
}

void HeroTeamPresenter::SetSelectedSlot(int slotIndex, BattleSelectionType selectionType) {
  for (int i = 0; i < std::ssize(_slotViews); ++i) {
    if (i != slotIndex) _slotViews[i]->SetSwapVisuals(selectionType);
  }
}

void HeroTeamPresenter::ClearSelection() {
  for (const auto& view : _slotViews) view->SetSwapVisuals(std::nullopt);
}

// Works from left to right and searches from the current slot onwards, so places already settled
// stay put. With views holding A, B, C and a new order B, A, C, slot 0 finds B at 1 and swaps, and
// slots 1 and 2 then match themselves. A hero without a view is left for UpdateCharacters.
void HeroTeamPresenter::HandleSwappedCharacters(const CharacterModels& current) {
  for (std::size_t i = 0; i < std::min(current.size(), _slotViews.size()); ++i) {
    const auto slot = _slotViews.begin() + i;
    const auto holder =
        std::find_if(slot, _slotViews.end(), [&](const auto& view) { return view->Character() == current[i]; });
    if (holder != _slotViews.end()) std::iter_swap(slot, holder);
  }
}

void HeroTeamPresenter::UpdateCharacters(const CharacterModels& characters) {
  for (int i = 0; i < std::ssize(_slotViews); ++i) {
    const auto& view = _slotViews[i];
    view->Owner().SetSiblingIndex(i);
    // Pointers are compared, so a view that already holds this character keeps its portrait.
    // Characters beyond the last slot are not shown.
    if (i < std::ssize(characters) && view->Character() != characters[i]) view->Set(characters[i]);
  }
  ClearSelection();
}

}  // namespace Zendra::Vantorra::Game::Screens
