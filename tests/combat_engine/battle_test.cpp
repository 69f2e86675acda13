/*
 * Gives the battle tests their tools: it sets a battle up, records its events as short texts in
 * the order they arrive, and turns its state into a map of texts by which two moments can be
 * compared. Start creates the manager, subscribes to its events and then initialises it, which
 * fills State; the methods that look at fighters, play or count draws need that to have happened.
 */
#include "tests/combat_engine/battle_test.h"

#include <fmt/format.h>

#include "commons/collections/lists.h"
#include "commons/enums.h"

namespace Zendra::Vantorra::Combat::Testing {
namespace {

std::string Label(const Hybrid::Card& card) { return card.Ability->Name + std::to_string(card.Level); }

void Describe(Snapshot& fields, const std::string& name, const CombatantState& combatant) {
  // Goes through the whole enum, so a stat added there shows up in snapshots by itself.
  for (const Stat stat : EnumValues<Stat>()) {
    fields[name + "." + EnumName(stat)] = combatant.CurrentStats().Get(stat).ToString();
  }
  fields[name + ".Charge"] = std::to_string(Hybrid::GetUltimateCharge(combatant));
  for (const AbilityState& ability : combatant.ActiveAbilities()) {
    // A cooldown of 2 on a muted ability reads "2,muted".
    fields[name + "." + ability.Ability().Name] =
        std::to_string(ability.CurrentCooldown()) + (ability.IsMuted() ? ",muted" : "");
  }
  for (const auto& effect : combatant.StatusEffects()) {
    fields[name + "." + effect->Controller()] =
        effect->IsRemoved() ? "removed" : fmt::format("{}/{}", effect->CurrentDuration(), effect->Duration());
  }
}

void Describe(Snapshot& fields, const std::string& name, const TeamState& team) {
  const auto cardText = [](const Hybrid::Card& card) {
    return fmt::format("{}#{}", Label(card), card.Id.ToByteArray()[0]);
  };
  fields[name + ".Hand"] = JoinToString(Select(Hybrid::GetHand(team), cardText), ",");
  fields[name + ".Moves"] = std::to_string(Hybrid::GetMoves(team));
  int place = 0;
  for (const CombatantState* member : team.Combatants()) {
    // The place, counted from 1, keeps namesakes in a team apart: two Rats become "Rat1" and
    // "Rat2".
    Describe(fields, fmt::format("{}{}", member->Character().Name, ++place), *member);
  }
}

}  // namespace

Snapshot TakeSnapshot(const CombatState& state) {
  const TurnOrderState& turnOrder = state.CurrentTurnOrder();
  const auto placeOf = [&](const CombatantState* each) { return IndexOf(turnOrder.Combatants(), each); };
  Snapshot fields{{"Wave", std::to_string(state.Dungeon().CurrentWaveIndex())},
                  {"Current", std::to_string(placeOf(turnOrder.CurrentCombatant()))},
                  {"Selected", JoinToString(Select(turnOrder.SelectedCombatants(), placeOf), ",")}};
  Describe(fields, "Heroes", state.Players());
  // With no current wave the enemies' fields are missing; enemies of other waves aren't described.
  if (const WaveState* wave = state.Dungeon().CurrentWave()) Describe(fields, "Enemies", wave->Npcs());
  return fields;
}

std::string Names(CombatantSpan combatants) {
  return JoinToString(Select(combatants, [](const auto* each) { return each->Character().Name; }), " ");
}

CombatantState& Battle::Who(const std::string& name) const {
  // A copy of the list of pointers: adding the enemies leaves the team's own list alone, while the
  // result still refers to the battle's fighter.
  CombatantList everyone = State->Players().Combatants();
  for (const auto& wave : State->Dungeon().AllWaves()) {
    everyone.insert(everyone.end(), wave->Npcs().Combatants().begin(), wave->Npcs().Combatants().end());
  }
  return *First(everyone, [&](const auto* each) { return each->Character().Name == name; });
}

double Battle::StatOf(const std::string& name, Stat stat) const {
  return Who(name).CurrentStats().Get(stat).ToDouble();
}

void Battle::Set(const std::string& name, Stat stat, double value) const {
  Who(name).CurrentStats().SetStat(nullptr, stat, FixedPoint::FromDouble(value));
}

std::vector<Guid> Battle::Ids(const std::vector<std::string>& names) const {
  return Select(names, [this](const std::string& name) { return Who(name).Combatant().Id; });
}

int Battle::Draws() const {
  // Finds the number by replaying the seed: after three draws this value is the fourth, so the
  // twin misses three times and the loop returns 3. The twin must start from the seed that
  // Initialize used. A value that occurs twice would be found at its first place, and after 1000
  // misses the answer is -1.
  const int next = State->Random().Next();
  const auto twin = MT64RandomFactory::Instance().Create(Seed);
  for (int draws = 0; draws < 1000; ++draws) {
    if (twin->Next() == next) return draws;
  }
  return -1;
}

void Battle::Initialize(CombatManagerBase& manager) {
  const auto note = [this](Event<const CombatEventArgs&>& event, const char* name) {
    // Keeps the bare pointer, so the name must outlive the subscription, as the literals below do.
    _subscriptions += event.Subscribe([this, name](const auto&) { _heard.emplace_back(name); });
  };
  note(manager.StateInitialized, "StateInitialized");
  note(manager.WaveStarted, "WaveStarted");
  note(manager.TurnStarted, "TurnStarted");
  note(manager.TurnCompleted, "TurnCompleted");
  note(manager.WaveCompleted, "WaveCompleted");
  note(manager.CombatCompleted, "CombatCompleted");
  note(manager.PlayerTeamDead, "PlayerTeamDead");
  note(manager.AbilityExecuting, "Executing");
  note(manager.AbilityExecuted, "Executed");
  _subscriptions += manager.StatsModified.Subscribe([this](const StatsModifiedEventArgs& change) {
    // The text below takes its name from the effect's target, so a change without an effect is
    // left out.
    if (!change.Effect) return;
    _heard.push_back(
        fmt::format("{} {} {}", change.Effect->Target()->Character().Name, EnumName(change.Stat), change.Delta));
  });
  _subscriptions += manager.StatusEffectModified.Subscribe([this](const StatusEffectEventArgs& args) {
    _heard.push_back(fmt::format("{} {}{}", args.Effect->Target()->Character().Name,
                                 args.Effect->IsRemoved() ? '-' : '+', args.Effect->AssetsId()));
  });
  // Comes after the subscriptions, so that events raised during initialisation are heard. State
  // isn't assigned yet while they arrive.
  State = manager.Initialize(Records.Context(Seed));
}

void CardBattle::Start() {
  Manager = Records.CreateHybrid();
  _subscriptions +=
      Manager->CardGained.Subscribe([this](auto& args) { _heard.push_back("Gained " + Label(args.Card)); });
  _subscriptions += Manager->CardLost.Subscribe([this](auto& args) {
    _heard.push_back((args.Reason == Hybrid::CardLostReason::CardPlayed ? "Played " : "Dropped ") + Label(args.Card));
  });
  _subscriptions +=
      Manager->CardMerged.Subscribe([this](auto& args) { _heard.push_back("Merged " + Label(args.NewCard)); });
  _subscriptions += Manager->UltimateMeterChanged.Subscribe(
      [this](auto& args) { _heard.push_back(fmt::format("Charge {}", args.CurrentCharge)); });
  Initialize(*Manager);
  Manager->StartTurn();
}

Hybrid::Card CardBattle::Deal(const std::string& owner, const std::string& ability, int level) {
  CombatantState& combatant = Who(owner);
  // An enemy's card goes to the current wave's team, so its owner should fight in that wave.
  TeamState& team = IsPlayer(combatant) ? State->Players() : State->Dungeon().CurrentWave()->Npcs();
  return Hybrid::GetCards(team).emplace_back(
      Hybrid::GetCardFactory(*State).Create(combatant.GetAbility(AsGuid(ability)), level));
}

void CardBattle::Play(const std::string& owner, const std::string& ability, const std::vector<std::string>& targets,
                      int level) {
  // Deals the card first, so the test needn't have it in hand; its id then says what to play.
  Manager->Execute({.CardId = Deal(owner, ability, level).Id, .SelectedCombatantIds = Ids(targets)});
}

void CardBattle::NextTurn() {
  // An empty action is a pass, which closes the open turn before the next one starts.
  if (Manager->TurnInProcess()) Manager->Execute({});
  Manager->StartTurn();
}

std::string CardBattle::Hand() const { return JoinToString(Select(Hybrid::GetHand(State->Players()), Label), " "); }

void ClassicBattle::Start() {
  Manager = Records.CreateClassic();
  Initialize(*Manager);
  Manager->StartTurn();
}

void ClassicBattle::Use(const std::string& ability, const std::vector<std::string>& targets) {
  // No owner is given: the ability has to belong to the fighter whose turn it is.
  Manager->Execute({AsGuid(ability), Ids(targets)});
}

}  // namespace Zendra::Vantorra::Combat::Testing
