#pragma once

#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "combat_engine/hybrid/card.h"
#include "combat_engine/state/combat_state.h"
#include "tests/support/game/game_test.h"

namespace Zendra::Vantorra::Game {

namespace Core::Combats {
class CombatSceneBase;
class DeckView;
}  // namespace Core::Combats

/// Plays the live card battle by real taps. Before each move it checks that the cards, the moves bar and the health
/// bars say what the engine does, and that no hit was shown late.
class BattlePlayer {
 public:
  explicit BattlePlayer(RunningGame& game);

  /// Until the player may move (true), or an end screen or a dialog wants an answer (false).
  bool AwaitMove();
  /// Plays on with the best cards for as long as it is asked for moves.
  RunningGame& PlayToTheEnd();
  /// The computer's choice of card, at the selected targets; passes when no card can be played.
  void PlayBestCard();
  void PlayCard(const Combat::Hybrid::Card& card);
  void Pass();
  void Select(const Combat::CombatantState& combatant);
  /// Anything that a player might do, sensible or not. It need not use up a move.
  void ActAtRandom(std::mt19937& random);

  /// The warnings of hits shown late, since the last call.
  std::vector<std::string> TakeSyncIssues();

  Core::Combats::CombatSceneBase& Scene() const;
  Combat::CombatState& State() const;
  const Combat::CombatantList& Heroes() const { return State().Players().Combatants(); }
  const Combat::CombatantList& Enemies() const { return State().Dungeon().CurrentWave()->Npcs().Combatants(); }
  /// The card's view, or the combatant's model.
  Ref<SceneObject> ObjectOf(const Combat::Hybrid::Card& card) const;
  static Ref<SceneObject> ObjectOf(const Combat::CombatantState& combatant);

 private:
  bool MayMove() const;
  bool IsOver() const;
  bool IsInterrupted() const { return IsOver() || _game.IsOpen(UiId::GenericDialog); }
  void ExpectStageToMatchEngine();
  void ThinkOfLeaving(double seconds, bool dismissByBackKey);
  void ReadDetails(const Combat::CombatantState& combatant, double seconds);
  /// False when the dialog has gone, or the battle has ended behind it.
  bool AwaitTappable(UiId dialog, const Sought& button);
  static Ref<Core::Combats::DeckView> Deck();
  /// The move markers that are neither a dead hero's nor used.
  static int FreeMoveMarkers();

  RunningGame& _game;
  std::mutex _mutex;
  std::vector<std::string> _syncIssues;
  Subscription _listening;
};

}  // namespace Zendra::Vantorra::Game
