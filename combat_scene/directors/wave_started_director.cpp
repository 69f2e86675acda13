/*
 * Plays the change from one wave's room to the next, and builds the director for it when the
 * engine starts a wave. The director fires a signal, lets the heroes run out, raises an overlay,
 * swaps enemies and room beneath it, then uncovers the room and shows its number. The first wave
 * skips the run-out and has the loading overlay as its cover. The factory reads what is needed
 * from the combat state into a context beforehand.
 */
#include "combat_scene/directors/wave_started_director.h"

#include "combat_scene/directors/markers_sub_director.h"
#include "combat_scene/model/combat_signals.h"
#include "combat_scene/presentation/character_presentation.h"
#include "combat_scene/presentation/presentation_context.h"
#include "combat_scene/presentation/teams_loader.h"
#include "combat_screen/overlays/room_indicator.h"
#include "commons/enums.h"
#include "commons/guards.h"
#include "foundation/core/sound_events.h"
#include "platform/graphics/cameras/camera.h"

namespace Zendra::Vantorra::Game::Core::Combats {

Task<> WaveStartedDirectorBase::ExecuteAsync() {
  const bool isFirstWave = _context.CurrentWaveIndex == 0;
  _signalBus->Fire(WaveStartedSignal{isFirstWave});
  // Stays empty for the first wave, which tells RemoveCover() to take the loading overlay instead.
  Ref<UiBase> transitionOverlay;
  if (!isFirstWave) {
    co_await Delay(DelayToRunOut);
    RunOut();
    co_await Delay(DelayToShowTransition);
    transitionOverlay = _uiService->CreateAndShow(UiId::WaveTransitionOverlay);
    co_await Delay(WaitTransitionTime);
    // By now the overlay has had its time to appear, so the markers do not vanish in plain view.
    _context.MarkerSubDirector->HideAllMarkers();
  }
  SwitchRoom(_context.HideHeroes);
  RemoveCover(transitionOverlay);
  co_await Delay(WaitTransitionOutTime);
  ShowRoomIndicator();
  co_await Delay(RoomIndicatorTime);
}

void WaveStartedDirectorBase::RunOut() {
  for (const CombatantState* enemy : _context.PreviousEnemyCombatants) PresentationOf(*enemy).SetHealthBar(false);
  for (const CombatantState* hero : _context.PlayerCombatants) {
    CharacterPresentation& presentation = PresentationOf(*hero);
    presentation.SetHealthBar(false);
    // The fallen cannot run along and are disabled instead.
    IsAlive(*hero) ? presentation.PlayRun() : presentation.DisableCharacter();
  }
  _context.EnvironmentPresentation->RunPlayerSpawnPoints();
}

void WaveStartedDirectorBase::SwitchRoom(bool hideHeroes) {
  // The old enemies are ended before the room is replaced, and the new ones are loaded once it is
  // in place.
  for (const CombatantState* enemy : _context.PreviousEnemyCombatants) PresentationOf(*enemy).Terminate();
  _context.EnvironmentPresentation->SetRoom(_context.EnvironmentId);
  // Looked up after the room is set, in case the main camera changes with it.
  _uiService->OverrideUiCamera(Camera::Main());
  _context.CombatPresentationTeamsLoader->LoadEnemies(_context.EnemyCombatants);
  for (const CombatantState* hero : _context.PlayerCombatants) {
    CharacterPresentation& presentation = PresentationOf(*hero);
    if (hideHeroes) {
      presentation.Show(false, false);
      presentation.HideHealthBar();
    } else {
      presentation.PlayArrival();
    }
  }
}

// The first room was covered by the loading overlay. Either overlay may lie below the exit dialog by now, so it is
// removed by name and not as the top of the stack.
void WaveStartedDirectorBase::RemoveCover(const Ref<UiBase>& transitionOverlay) {
  _uiService->Remove(transitionOverlay ? transitionOverlay : _uiService->GetById(EnumName(UiId::LoadingOverlay)));
}

void WaveStartedDirectorBase::ShowRoomIndicator() {
  // The index counts from 0 and the display from 1, so the first of three waves shows as 1 of 3.
  _uiService->CreateAndShow<RoomIndicator>(UiId::RoomIndicator)
      ->SetRoom(_context.CurrentWaveIndex + 1, _context.NumWaves);
  PostSoundEvent("UI_Whoosh");
}

WaveStartedDirectorFactoryBase::WaveStartedDirectorFactoryBase(CombatManagerBase& combatManager,
                                                               CombatPresentationContextBase& presentationContext,
                                                               CombatPresentationTeamsLoaderBase& teamsLoader,
                                                               MarkersSubDirectorBase& markersSubDirector)
    : _presentationContext(presentationContext),
      _combatPresentationTeamsLoader(teamsLoader),
      _markersSubDirector(markersSubDirector) {
  CreateOn(combatManager.WaveStarted, [this](CombatState& state) { return Create(state); });
}

WaveStartedDirectorBaseContext WaveStartedDirectorFactoryBase::CreateDirectorContext(const CombatState& state) const {
  const DungeonState& dungeon = state.Dungeon();
  const WaveState& wave = Deref(dungeon.CurrentWave(), "The current wave");
  const int index = dungeon.CurrentWaveIndex();
  // HideHeroes is not set here and keeps its default of true. Only a wave after the first has
  // previous enemies: index 2 takes those of index 1, while index 0 gets an empty list.
  return {
      .CurrentWaveIndex = index,
      .NumWaves = static_cast<int>(dungeon.AllWaves().size()),
      .PlayerCombatants = state.Players().Combatants(),
      .EnemyCombatants = wave.Npcs().Combatants(),
      .PreviousEnemyCombatants = index > 0 ? dungeon.AllWaves().at(index - 1)->Npcs().Combatants() : CombatantList(),
      .EnvironmentPresentation = &_presentationContext.Environment,
      .CombatPresentationTeamsLoader = &_combatPresentationTeamsLoader,
      .MarkerSubDirector = &_markersSubDirector,
      .EnvironmentId = wave.Wave().AssetId,
  };
}

std::shared_ptr<ICombatDirector> HybridWaveStartedDirectorFactory::Create(CombatState& state) {
  return std::make_shared<HybridWaveStartedDirector>(CreateDirectorContext(state));
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
