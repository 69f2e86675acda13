/*
 * Drives a card battle through screen input, and compares what is shown with the engine's state.
 * AwaitMove is the hub: it waits until input is possible, fails the test on collected sync issues,
 * and then compares the cards, moves and health bars. The playing methods come after it and only
 * tap, drag or hold, so the effect of an action is checked by the next AwaitMove. Scene, state and
 * deck are looked up afresh on each use; the list of sync issues is the state kept between calls.
 */
#include "tests/support/game/battle_player.h"

#include <gmock/gmock.h>

#include "combat_engine/ai/ai_strategy.h"
#include "combat_engine/hybrid/card_state.h"
#include "combat_engine/shared_controllers.h"
#include "combat_scene/characters/character_view.h"
#include "combat_scene/model/combat_service.h"
#include "combat_scene/presentation/character_presentation.h"
#include "combat_scene/scenes/combat_scene_base.h"
#include "combat_screen/cards/card_view.h"
#include "combat_screen/counters/moves_counter_views.h"
#include "combat_screen/deck/deck_view.h"
#include "commons/collections/lists.h"
#include "foundation/core/log.h"
#include "foundation/ui/dialogs/generic_dialog.h"
#include "platform/core/log.h"
#include "platform/graphics/cameras/camera.h"
#include "platform/scene/world.h"

namespace Zendra::Vantorra::Game {

using namespace Combat;
using namespace Core::Combats;

namespace {

// A whole turn of the enemies, with ultimates and a change of room, fits into this.
constexpr double LongestWait = 120;

// The point follows from the camera's present view, so it is good only until the camera or the
// figure moves.
Vec2 ScreenPointOf(const CombatantState& combatant) {
  return Camera::Main()->WorldToScreen(PresentationOf(combatant).GetHeadAnchor());
}

}  // namespace

BattlePlayer::BattlePlayer(RunningGame& game) : _game(game) {
  Log::Instance().SetLogLevel(LogLevel::Warning);
  // The callback shares its lock with TakeSyncIssues, so an entry may arrive while the list is
  // being taken. The subscription is the last member and is therefore destroyed first, while the
  // mutex and the list still exist.
  _listening = ListenToLog([this](const LogEntry& entry) {
    const std::scoped_lock lock(_mutex);
    if (entry.Text.find("Sync issue") != std::string::npos) _syncIssues.push_back(entry.Text);
  });
}

// An end screen or dialog wins over a possible move. Sync issues are checked in both cases, but
// the stage is compared only when a move is due.
bool BattlePlayer::AwaitMove() {
  _game.WaitUntil([&] { return IsInterrupted() || MayMove(); }, "the player's move", LongestWait);
  EXPECT_THAT(TakeSyncIssues(), testing::IsEmpty());
  if (IsInterrupted()) return false;
  ExpectStageToMatchEngine();
  return true;
}

std::vector<std::string> BattlePlayer::TakeSyncIssues() {
  const std::scoped_lock lock(_mutex);
  // Hands over the list and leaves an empty one, so an issue is reported once. AwaitMove takes the
  // list too, and a later call sees only what came after it.
  return std::exchange(_syncIssues, {});
}

// Also stops at a generic dialog, which counts as an interruption; the caller has to answer it and
// call again to go on.
RunningGame& BattlePlayer::PlayToTheEnd() {
  while (AwaitMove()) PlayBestCard();
  return _game;
}

void BattlePlayer::PlayBestCard() {
  const auto cards = Hybrid::CardPrioritizer::Get(State());
  const auto& locked = Deck()->ListAbilitiesDisabled();
  // The first card in the prioritizer's order whose ability is not locked. The pointer leads into
  // `cards`, which must live until the tap.
  const auto* best = FindFirst(cards, [&](const auto& card) { return !Contains(locked, card.Ability->Id); });
  best ? PlayCard(*best) : Pass();
}

void BattlePlayer::PlayCard(const Hybrid::Card& card) { _game.Tap(ObjectOf(card)); }

void BattlePlayer::Pass() { _game.Tap("Skip"); }

void BattlePlayer::Select(const CombatantState& combatant) { _game.TapAt(ScreenPointOf(combatant)); }

void BattlePlayer::ActAtRandom(std::mt19937& random) {
  // Gives 0 to count - 1. The count must be above zero, because it is the divisor of a remainder.
  const auto below = [&](std::size_t count) { return static_cast<int>(random() % count); };
  const auto anyCard = [&] { return Ref(&Deck()->Cards().at(below(Deck()->Cards().size()))->Owner()); };
  const CombatantList everybody = GetWaveCombatants(State());
  const CombatantList living = GetAllAlive(everybody);
  // An empty hand goes straight to Pass, since anyCard would have nothing to pick from. Otherwise
  // 12 to 19 fall to the default, so 8 throws in 20 play the best card.
  switch (Deck()->Cards().empty() ? 0 : below(20)) {
    case 0: return Pass();
    case 1:
    case 2: return Select(*living[below(living.size())]);
    case 3: _game.Drag(anyCard(), {static_cast<float>(below(1200) - 600), 0}); return;
    case 4: _game.Hold(anyCard(), 0.4); return;
    case 5: _game.Tap("Speed"); return;
    case 6:
    case 7:
      // Half of the time the battle goes on behind the dialog.
      if (below(2) == 0) PlayBestCard();
      return below(2) == 0 ? ThinkOfLeaving(below(7), below(2) == 0)
                           : ReadDetails(*living[below(living.size())], below(7));
    case 8:
    case 9: {
      // Impatiently: the later taps come while the first card is still being played.
      const std::array cards{anyCard(), anyCard(), anyCard()};
      const Vec2 figure = ScreenPointOf(*living[below(living.size())]);
      // All three points are read before the first tap, because playing a card may move or remove
      // the others. The same card may be drawn more than once.
      const auto points =
          Commons::System::Select(cards, [](const auto& card) { return ScreenReader().Find(card).Point; });
      for (const Vec2 point : points) _game.TapAt(point).TapAt(figure).Step(below(12));
      return;
    }
    case 10:
    case 11: _game.TapOver(anyCard()); return;
    default: return PlayBestCard();
  }
}

void BattlePlayer::ThinkOfLeaving(double seconds, bool dismissByBackKey) {
  _game.Back().Wait(seconds);
  // The battle may have ended during the wait, and then there is no dialog left to answer.
  if (!AwaitTappable(UiId::GenericDialog, "No")) return;
  // The back key is used only while the dialog is the topmost view; with another view above it,
  // "No" is tapped instead.
  const bool isOnTop = ServiceLocator<IUiService>::Service().Views().back().As<GenericDialog>() != nullptr;
  dismissByBackKey&& isOnTop ? _game.Back() : _game.TapOver("No");
  _game.Wait(0.5);
}

void BattlePlayer::ReadDetails(const CombatantState& combatant, double seconds) {
  if (!ObjectOf(combatant) || IsOver()) return;
  const auto figure = ScreenReader().Find(ObjectOf(combatant));
  // A figure that is covered or off the screen cannot be held, so the details are skipped.
  if (figure.Is < ScreenReader::State::Tappable) return;
  _game.Hold(ObjectOf(combatant), 1.2).Wait(seconds);
  // An overlay of the battle may come between the look and the tap.
  while (AwaitTappable(UiId::DetailsDialog, "DetailsDialog/CloseButton")) {
    _game.TapOver("DetailsDialog/CloseButton").Wait(0.5);
  }
}

// The first half second gives the dialog time to open, since one that is not open counts as gone.
// The wait also ends when the battle does, so a vanished button cannot block it.
bool BattlePlayer::AwaitTappable(UiId dialog, const Sought& button) {
  const auto isGone = [&] { return IsOver() || !_game.IsOpen(dialog); };
  _game.Wait(0.5).WaitUntil([&] { return isGone() || _game.CanTap(button); }, button.Words);
  return !isGone();
}

CombatSceneBase& BattlePlayer::Scene() const { return *SystemOf<World>().FindFirst<CombatSceneBase>(); }

CombatState& BattlePlayer::State() const { return Deref(Scene().State(), "The battle's state"); }

Ref<SceneObject> BattlePlayer::ObjectOf(const Hybrid::Card& card) const {
  return &First(Deck()->Cards(), [&](const auto& view) { return view->CardId() == card.Id; })->Owner();
}

Ref<SceneObject> BattlePlayer::ObjectOf(const CombatantState& combatant) {
  return PresentationOf(combatant).Transform();
}

bool BattlePlayer::MayMove() const {
  // The deck is tested for null before it is asked, as there may be none in the world yet.
  return ServiceLocator<CombatService>::Service().CanHaveUserInteraction() && Deck() && Deck()->TakesInput();
}

bool BattlePlayer::IsOver() const { return _game.IsOpen(UiId::VictoryScreen) || _game.IsOpen(UiId::DefeatScreen); }

void BattlePlayer::ExpectStageToMatchEngine() {
  const auto shown =
      Commons::System::Select(Deck()->Cards(), [](const auto& view) { return view->CardId().ToString(); });
  // Compares ids in order, so a right hand in the wrong sequence fails as well.
  EXPECT_EQ(shown, Commons::System::Select(Hybrid::GetHand(State().Players()),
                                           [](const auto& card) { return card.Id.ToString(); }));
  // The number of free markers is compared only in the player's turn.
  if (IsPlayerTurn(State().CurrentTurnOrder())) {
    EXPECT_EQ(FreeMoveMarkers(), Hybrid::GetMoves(State().Players())) << "the moves that the bar offers";
  }
  for (const CombatantState* combatant : GetWaveCombatants(State())) {
    SCOPED_TRACE(combatant->Character().AssetId);
    const CharacterPresentation& presentation = PresentationOf(*combatant);
    EXPECT_NEAR(presentation.HealthBar()->CurrentHealth(), Health(*combatant).ToFloat(), 0.01);
    // The health figure is checked for the dead too; visibility, a live bar and the strip are
    // expected only of the living.
    if (IsDead(*combatant)) continue;
    EXPECT_TRUE(presentation.IsVisible());
    EXPECT_TRUE(presentation.HealthBar()->IsLive());
    // The strip shows the share of the health in the total, and at least a sliver of it.
    const StatsState& stats = combatant->CurrentStats();
    // With health 50, initial health 100 and shield 25, the share is 50 / 125 = 0.4. On a bar 200
    // wide, a strip from 72 to 88 passes the tolerance of 0.04.
    const double share =
        Health(*combatant).ToDouble() / (stats.InitialStats().Health + stats.Get(Stat::Shield)).ToDouble();
    SceneObject& bar = presentation.HealthBar()->Owner();
    const float width = UiRect::Of(*bar.Find("Strips/Current")).Width();
    EXPECT_GE(width, 1) << "health " << Health(*combatant).ToDouble();
    EXPECT_NEAR(width / UiRect::Of(bar).Width(), share, 0.04)
        << "health " << Health(*combatant).ToDouble() << ", shield " << stats.Get(Stat::Shield).ToDouble();
    if (IsNpc(*combatant)) continue;
    const auto abilities = combatant->ActiveAbilities();
    // The first ability stands for the combatant here: it must be locked exactly when the
    // combatant is exhausted or at least one of its active abilities is muted.
    EXPECT_EQ(Contains(Deck()->ListAbilitiesDisabled(), abilities.front().Ability().Id),
              IsExhausted(*combatant) || std::ranges::any_of(abilities, &AbilityState::IsMuted));
  }
}

int BattlePlayer::FreeMoveMarkers() {
  int free = 0;
  // Markers are numbered from 0 without gaps, and the first missing tag ends the count. Of four
  // markers with one "Lost" and one "Played", 2 are free.
  for (int i = 0;; ++i) {
    const auto marker = SystemOf<World>().FindByTag(fmt::format(MovesCounterContainerView::PlayerTeamMoveTag, i));
    if (!marker) return free;
    const auto shows = [&](const char* part) { return marker->Find(part)->IsActiveInHierarchy(); };
    if (!shows("Lost") && !shows("Played") && !shows("Switched")) ++free;
  }
}

Ref<DeckView> BattlePlayer::Deck() { return SystemOf<World>().FindFirst<DeckView>(); }

}  // namespace Zendra::Vantorra::Game
