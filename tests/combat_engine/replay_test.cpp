/*
 * Plays the sample battle with cards and with fighters' abilities, and checks that executing a log
 * of actions again leads to the same states and outcome. A mode struct supplies the action type,
 * the AI, the manager and a way to spoil an action; SampleBattle fills the records once and begins
 * battles from them by seed. The recorded test compares each step with text files, while the typed
 * tests set one manager against another through snapshots, logs and outcomes. The last test
 * damages the ability graphs and expects an end or a reported failure.
 */
#include <cstdlib>
#include <random>
#include <set>
#include <thread>

#include "combat_engine/ai/auto_battle.h"
#include "commons/collections/lists.h"
#include "commons/enums.h"
#include "commons/hashing.h"
#include "commons/json/json.h"
#include "commons/system/files.h"
#include "commons/text.h"
#include "tests/combat_engine/battle_test.h"
#include "tests/support/battles/sample_battle.h"

namespace Zendra::Vantorra::Combat::Testing {
namespace {

struct CardMode {
  using Action = Hybrid::CombatAction;
  using Ai = Hybrid::AiInputStrategy;
  static constexpr const char* Name = "hybrid";
  static auto Create(BattleSetup& setup) { return setup.CreateHybrid(); }

  /// Any card or none, played or moved to any place in or near the hand.
  static void Scramble(Action& action, const CombatState& state, std::mt19937& dice) {
    const auto hand = Hybrid::GetHand(*state.CurrentTurnOrder().CurrentTeam());
    // Two picks lie past the hand. With 5 cards, 0 to 4 choose a card, 5 gives the id made from 0
    // and 6 the one made from 99999. The added 2 also keeps the divisor above zero for an empty
    // hand.
    const std::size_t pick = dice() % (hand.size() + 2);
    action.CardId = pick < hand.size() ? hand[pick].Id : AsGuid(pick == hand.size() ? 0 : 99999);
    // With 5 cards this gives -1 to 6, so both ends are overshot. The cast comes before the
    // subtraction, which would otherwise wrap around in unsigned arithmetic.
    if (dice() % 4 == 0) action.Position = static_cast<int>(dice() % (hand.size() + 3)) - 1;
  }
};

struct ClassicMode {
  using Action = Classic::CombatAction;
  using Ai = Classic::AiInputStrategy;
  static constexpr const char* Name = "classic";
  static auto Create(BattleSetup& setup) { return setup.CreateClassic(); }

  /// Any ability of the acting fighter, or sometimes of another.
  static void Scramble(Action& action, const CombatState& state, std::mt19937& dice) {
    const CombatantList& all = state.CurrentTurnOrder().Combatants();
    const auto* owner = dice() % 4 == 0 ? all[dice() % all.size()] : state.CurrentTurnOrder().CurrentCombatant();
    action.AbilityId = owner->ActiveAbilities()[dice() % owner->ActiveAbilities().size()].Ability().Id;
  }
};

std::string HashOf(const Snapshot& fields) {
  // The text follows the order in which the snapshot yields its fields, so a change of that order
  // changes the hash too.
  std::string text;
  for (const auto& [field, value] : fields) text += field + '=' + value + '\n';
  return HashStrategy::Md5().HashToHex(text).substr(0, 12);
}

/// The sample battle in one mode.
template <class Mode>
class SampleBattle {
 public:
  using Action = typename Mode::Action;

  SampleBattle() { AddSampleBattle(_records); }

  auto Begin(int seed) {
    auto manager = Mode::Create(_records);
    manager->Initialize(_records.Context(seed));
    return manager;
  }

  /// Rewires, relabels or rewrites one node in each ability of one fighter.
  void Mangle(std::mt19937& dice) {
    // Returns a reference, so that edits reach the container itself, which must not be empty.
    const auto pick = [&](auto&& items) -> auto& { return items[dice() % items.size()]; };
    const std::vector<std::string> texts{"0", "1", "-1", "2", "9", "-3.5", "true", "All", "", "1e8"};
    for (const Guid& id : _records.Characters.Get(pick(_records.Heroes).CharacterId)->ActiveAbilityIds) {
      Ability ability = *_records.Abilities.Get(id);
      AbilityNode& node = pick(ability.Nodes);
      // May be the chosen node itself, and a link to it then makes the node its own input or
      // output.
      const AbilityNode other = pick(ability.Nodes);
      // A node with an assigned value only gets another text. Of the rest, about 3 in 9 take over
      // the other's controller, 2 in 9 have their outputs replaced by a single link and 4 in 9
      // have one input redirected, for which they need at least one input.
      if (node.AssignedValue) {
        node.AssignedValue->Value = pick(texts);
      } else if (dice() % 3 == 0) {
        node.Controller = other.Controller;
      } else {
        (dice() % 3 == 0 ? node.OutputNodes.emplace(1).front() : pick(*node.InputNodes)) = other.Id;
      }
      _records.Abilities.Put(ability);
    }
  }

  /// Gives the kinds of node that the recording runs.
  std::set<std::string> Check(int seed, AiBehaviour recordedWith) {
    const std::string path =
        fmt::format("tests/combat_engine/recorded/{}_{}.txt", Mode::Name, ToLower(EnumName(recordedWith)));
    // Verify then reads the file just written, so a run with this variable set compares the battle
    // with itself and not with the earlier recording.
    if (std::getenv("VANTORRA_RECORD_BATTLES")) Record(seed, recordedWith, path);
    Verify(seed, path);
    return _kindsRun;
  }

 private:
  /// A recording has a line for each action: the action, the state's hash after it, and the fields that it changed.
  void Record(int seed, AiBehaviour behaviour, const std::string& path) {
    // The AI's battle only yields the list of actions. A second battle with the same seed executes
    // them one at a time, so that the state after each can be written down.
    const auto played = Begin(seed);
    PlayWithAi(*played, {.PlayerBehaviour = behaviour});
    const auto manager = Begin(seed);
    Snapshot before;
    std::string text;
    for (const Action& action : GetActions<Action>(played->State())) {
      manager->Execute(action);
      const Snapshot after = TakeSnapshot(manager->State());
      text += ToJsonText(action) + ' ' + HashOf(after);
      for (const auto& [field, value] : after) {
        // Indexing yields an empty text for a field not met before. The first line therefore lists
        // each field that isn't empty, and Verify likewise takes a field that was never listed as
        // empty.
        if (before[field] != value) text += ' ' + field + '=' + value;
      }
      text += '\n';
      before = after;
    }
    WriteFileAtomically(path, text);
  }

  void Verify(int seed, const std::string& path) {
    const auto manager = Begin(seed);
    const auto listening = manager->AbilityExecuted.Subscribe([this](auto& args) { NoteNodesRun(*args.Combat); });
    // Lines hold only changes, so the full expected state is built up from line to line.
    Snapshot expected;
    int number = 0;
    for (const std::string& line : Split(Trim(ReadFile(path)), '\n')) {
      SCOPED_TRACE(fmt::format("{}, action {}", path, ++number));
      // The action comes first, the hash second and the changes after them. A space inside the
      // JSON or a value would shift these places, and a line needs at least two words.
      const std::vector<std::string> words = Split(line, ' ');
      for (const std::string& change : std::span(words).subspan(2)) {
        expected[Split(change, '=').at(0)] = Split(change, '=').at(1);
      }
      ASSERT_NO_THROW(manager->Execute(FromJson<Action>(ParseJson(words[0]))));
      const Snapshot actual = TakeSnapshot(manager->State());
      // Going field by field names the one that differs. The assertion leaves Verify at once,
      // since later actions would run on a state that has already diverged.
      for (const auto& [field, value] : actual) ASSERT_EQ(value, expected[field]) << field;
      // The loop above sees only fields that exist now; the hash also notices one that has
      // vanished.
      ASSERT_EQ(HashOf(actual), words[1]);
    }
    // With an empty log Replay has no action to execute and just tells how the battle stands.
    EXPECT_NE(Replay(*manager, {}), BattleOutcome::Undecided);
  }

  /// Whole abilities count: the one branch in the sample guards only kinds that also run elsewhere.
  void NoteNodesRun(const CombatState& state) {
    // Relies on the event being raised while the ability is still the current one of the combatant
    // whose turn it is.
    const Ability& ability = state.CurrentTurnOrder().CurrentCombatant()->CurrentAbility()->Ability();
    for (const AbilityNode& node : ability.Nodes) _kindsRun.insert(node.Controller);
  }

  BattleSetup _records;
  std::set<std::string> _kindsRun;
};

// A difference here means that logs no longer replay as they did. See docs/battles.md before recording anew.
TEST(RecordedBattles, ComeOutAsRecordedAndUseEveryKindOfNode) {
  std::set<std::string> kinds = SampleBattle<CardMode>().Check(1, AiBehaviour::Normal);
  kinds.merge(SampleBattle<CardMode>().Check(-2, AiBehaviour::Aggressive));
  kinds.merge(SampleBattle<ClassicMode>().Check(3, AiBehaviour::Normal));
  // Merging drops duplicates, so this counts distinct controllers over the three battles. A new
  // kind that the sample runs changes the number.
  EXPECT_EQ(kinds.size(), 29u) << JoinToString(kinds, " ");
}

template <class Mode>
class Replays : public testing::Test, public SampleBattle<Mode> {};

using Modes = testing::Types<CardMode, ClassicMode>;
TYPED_TEST_SUITE(Replays, Modes);

TYPED_TEST(Replays, AcceptOnlyALogThatEndsWithItsBattle) {
  using Action = typename TypeParam::Action;
  const auto played = this->Begin(1);
  const BattleOutcome outcome = PlayWithAi(*played, {.PlayerBehaviour = AiBehaviour::Aggressive});
  ASSERT_NE(outcome, BattleOutcome::Undecided);
  std::vector<Action> log = GetActions<Action>(played->State());

  EXPECT_EQ(Replay(*this->Begin(1), log), outcome);
  log.push_back(log.back());
  EXPECT_THROW(Replay(*this->Begin(1), log), InvalidOperationException);
  // Of 40 logged actions and the repeated one, 20 remain. A log that stops early is no error but
  // leaves the battle undecided.
  log.resize(log.size() / 2);
  EXPECT_EQ(Replay(*this->Begin(1), log), BattleOutcome::Undecided);
}

TYPED_TEST(Replays, ATwinFedOnlyTheAcceptedActionsOfRandomPlayStaysInStep) {
  using Action = typename TypeParam::Action;
  int refused = 0, failed = 0, finished = 0;
  for (int seed = 0; seed < 20; ++seed) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    std::mt19937 dice(seed);
    const auto manager = this->Begin(seed);
    const auto twin = this->Begin(seed);
    const CombatState& state = manager->State();
    typename TypeParam::Ai ai;

    for (int step = 0; Replay(*manager, {}) == BattleOutcome::Undecided; ++step) {
      ASSERT_LT(step, 5000);
      // The loop's condition calls Replay on the manager alone, so the twin's turn is opened here
      // before the two are compared.
      twin->EnsureTurnInProcess();
      ASSERT_EQ(TakeSnapshot(state), TakeSnapshot(twin->State())) << "step " << step;

      Action action = IsCurrentWaveCompleted(state) ? Action() : ai.Execute(state);
      if (dice() % 2 == 0 && action.SelectedCombatantIds) TypeParam::Scramble(action, state, dice);
      // Only seeds 0, 4, 8, 12 and 16 get here, in about one step of ten. The selection is then
      // present but empty, which is not the same as absent.
      if (seed % 4 == 0 && dice() % 10 == 0) action.SelectedCombatantIds = Selection(std::vector<Guid>());
      try {
        manager->Execute(action);
      } catch (const Exception&) {
        // A failed battle is given up. After a mere refusal the twin is passed over, and the next
        // comparison shows whether the refused action left a trace in the state.
        if (manager->HasFailed()) break;
        ++refused;
        continue;
      }
      twin->Execute(action);
    }
    ++(manager->HasFailed() ? failed : finished);
    // Holds for failed battles too: the action that broke the battle never reached the twin, so it
    // must not be in the log.
    EXPECT_EQ(GetActions<Action>(state), GetActions<Action>(twin->State()));
  }
  EXPECT_GT(refused, 0);
  EXPECT_GT(failed, 0);
  EXPECT_GE(finished, 10);
}

// Battles share their abilities' graphs, as those that a server replays on several threads do.
TYPED_TEST(Replays, BattlesOnSeveralThreadsAtOnceComeOutAsOneAlone) {
  using Action = typename TypeParam::Action;
  const auto played = this->Begin(1);
  PlayWithAi(*played);
  const std::vector<Action> log = GetActions<Action>(played->State());
  const auto alone = this->Begin(1);
  const BattleOutcome outcome = Replay(*alone, log);

  // The battles begin on this thread, so that the threads below share no call to Begin and do
  // nothing but replay.
  std::vector<decltype(this->Begin(1))> managers;
  for (int i = 0; i < 4; ++i) managers.push_back(this->Begin(1));
  // Has its full size from the start, so each thread writes to its own element and nothing moves.
  std::vector<BattleOutcome> outcomes(managers.size());
  {
    // The threads join when this block ends, before the outcomes are read.
    std::vector<std::jthread> threads;
    for (std::size_t i = 0; i < managers.size(); ++i) {
      threads.emplace_back([&, i] { outcomes[i] = Replay(*managers[i], log); });
    }
  }
  for (std::size_t i = 0; i < managers.size(); ++i) {
    EXPECT_EQ(outcomes[i], outcome);
    EXPECT_EQ(TakeSnapshot(managers[i]->State()), TakeSnapshot(alone->State()));
  }
}

TYPED_TEST(Replays, ABattleWithMangledGraphsEndsOrFailsCleanly) {
  int failed = 0;
  constexpr int Battles = 40;
  for (int seed = 0; seed < Battles; ++seed) {
    std::mt19937 dice(seed);
    // Mangle changes the records for good, so each seed needs a set of its own.
    SampleBattle<TypeParam> battle;
    battle.Mangle(dice);
    const auto manager = battle.Begin(seed);
    try {
      PlayWithAi(*manager, {.MaxActions = 100});
    } catch (const std::exception& error) {
      EXPECT_TRUE(manager->HasFailed()) << "seed " << seed << ": " << error.what();
      ++failed;
    }
  }
  // No failure would mean that the mangling does nothing, and 40 that it leaves no battle
  // playable.
  EXPECT_THAT(failed, testing::AllOf(testing::Gt(0), testing::Lt(Battles)));
}

}  // namespace
}  // namespace Zendra::Vantorra::Combat::Testing
