/*
 * Fights simulated battles on the game's records by putting them behind the repositories that the
 * engine reads. A team is not handed to the engine directly: Field stores it in a member and
 * returns a context of ids, and the state factory gets the team back through GetCombatants, as the
 * arena is itself the team repository. Field therefore has to run for each battle before the
 * manager is initialized. The stored team is shared by all battles, so one arena runs one battle
 * at a time.
 */
#include "tools/game_data/balance/arena.h"

#include "combat_engine/ai/auto_battle.h"
#include "combat_engine/classic/combat_manager.h"
#include "combat_engine/rating_evaluator.h"
#include "rules/combatants/player_combatant_factory.h"
#include "rules/requirements/entry_rules.h"

namespace Zendra::Vantorra::Authoring {
namespace {

// Fixed ids are enough, since GetCombatants ignores the id it is asked for and returns the fielded
// team.
constexpr Guid PlayerId = AsGuid(1);
constexpr Guid TeamId = AsGuid(2);

}  // namespace

// Members are built in the order of their declaration in the header, and later ones lean on
// earlier ones: the config handler on the config shelf, the calculator on the handler, the state
// factory on the shelves. Keep that order when adding one. The data is held by reference and has
// to outlive the arena.
Arena::Arena(const GameData& data)
    : _data(data),
      _abilities(data.Abilities),
      _characters(data.Characters),
      _dungeons(data.Dungeons),
      _requirements(data.Requirements),
      _configItems(data.Configs),
      _configs(_configItems, JsonSerializerAdapter::Default()),
      _calculator(_configs),
      _states(*this, _dungeons, _characters, _abilities),
      _cardControllers(_configs) {}

PlayerCombatant Arena::NewHero(const Guid& characterId) {
  PlayerCombatant hero = PlayerCombatantFactory(_configs).Create(PlayerId, *GetNonNull(_characters, characterId));
  // The character's id doubles as the hero's, so a lineup with the same character twice needs
  // another id for one of them.
  hero.Id = characterId;
  return hero;
}

Lineup Arena::NewPlayersTeam() {
  Lineup team;
  for (const Guid& id : _data.Config<PlayerTeamConfig>().DefaultCharacterIds) team.push_back(NewHero(id));
  return team;
}

Lineup Arena::WeakestEventTeam(const Dungeon& dungeon) {
  const EntryRequirements rule = GetEntryRequirements(_requirements, dungeon).value();
  Lineup team;
  for (const Character* character : _data.Heroes()) {
    if (!HasAllTags(*character, rule.AllRequiredTagsForAllHeroes)) continue;
    PlayerCombatant& hero = team.emplace_back(NewHero(character->Id));
    // The rule only raises a hero: with a minimum level of 20, one that starts at 1 becomes 20,
    // and one that starts at 25 would stay there.
    hero.Level = std::max(hero.Level, rule.MinimumHeroLevel);
    hero.Stars = std::max(hero.Stars, rule.MinimumHeroStars);
    // Level and stars were just changed, so stats and power have to be worked out again.
    Recalculate(hero);
  }
  return team;
}

void Arena::Recalculate(PlayerCombatant& hero) { _calculator.Calculate(hero, *_characters.Get(hero.CharacterId)); }

// The conditions on single heroes are tried first, and the first failure ends the check. Total
// power and tags are judged last, as they need the whole team.
bool Arena::Admits(const Dungeon& dungeon, const Lineup& team) {
  const EntryRequirements rule = GetEntryRequirements(_requirements, dungeon).value();
  std::vector<Shared<Character>> characters;
  for (const PlayerCombatant& hero : team) {
    const Character& character = *characters.emplace_back(_characters.Get(hero.CharacterId));
    if (!LevelFulfilledFor(rule, hero) || !StarsFulfilledFor(rule, hero) || !PowerFulfilledFor(rule, hero) ||
        !ColorFulfilledFor(rule, hero) || !RaceFulfilledFor(rule, character) || !RoleFulfilledFor(rule, character)) {
      return false;
    }
  }
  return PowerFulfilledFor(rule, team) && TagsFulfilledFor(rule, characters);
}

Combat::BattleOutcome Arena::FightWithCards(const Dungeon& dungeon, const Lineup& team, int seed) {
  return PlayWithCards(dungeon, team, seed).Outcome;
}

BattleReport Arena::PlayWithCards(const Dungeon& dungeon, const Lineup& team, int seed) {
  Combat::Hybrid::CombatManager manager(_states, _cardControllers);
  manager.Initialize(Field(dungeon, team, seed));
  const Combat::CombatState& state = manager.State();
  const auto& actions = Combat::GetActions<Combat::Hybrid::CombatAction>(state);
  // Where each turn starts in the log of actions, and whether it is the heroes'.
  std::vector<std::pair<std::size_t, bool>> turns;
  // The subscription has to live until the battle is over, or the later turns would go unrecorded.
  // Storing the size of the log marks where a turn's actions begin.
  const Subscription listening = manager.TurnStarted.Subscribe([&](const Combat::CombatEventArgs&) {
    turns.emplace_back(actions.size(), state.CurrentTurnOrder().CurrentTeam() == &state.Players());
  });
  BattleReport report{.Outcome = Combat::PlayWithAi(manager)};
  if (report.Outcome == Combat::BattleOutcome::Won) report.Rating = Combat::RatingEvaluator::Evaluate(state);
  report.Actions = static_cast<int>(actions.size());
  // A turn's actions run up to the start of the next turn, or to the end of the log for the last.
  // With starts at 0, 3 and 5 and 9 actions, the turns hold 3, 2 and 4 actions.
  for (std::size_t turn = 0; turn < turns.size(); ++turn) {
    const auto [first, heroes] = turns[turn];
    const std::size_t end = turn + 1 < turns.size() ? turns[turn + 1].first : actions.size();
    // A pass plays no card, and a team that clears a wave passes to let the next one in.
    const auto cards = std::count_if(actions.begin() + static_cast<std::ptrdiff_t>(first),
                                     actions.begin() + static_cast<std::ptrdiff_t>(end),
                                     [](const auto& action) { return !action.CardId.IsEmpty(); });
    // The flag adds 1 for a turn of the heroes and 0 for one of the enemies.
    report.Turns += heroes;
    (heroes ? report.HeroCards : report.EnemyCards) += static_cast<int>(cards);
  }
  return report;
}

Combat::BattleOutcome Arena::FightClassic(const Dungeon& dungeon, const Lineup& team, int seed) {
  Combat::Classic::CombatManager manager(_states);
  manager.Initialize(Field(dungeon, team, seed));
  return Combat::PlayWithAi(manager);
}

int Arena::WinRate(const Dungeon& dungeon, const Lineup& team, int battles) {
  int wins = 0;
  for (int seed = 1; seed <= battles; ++seed) wins += FightWithCards(dungeon, team, seed) == Combat::BattleOutcome::Won;
  // Whole-number division rounds down, so 2 wins in 3 battles give 66. The number of battles must
  // not be zero.
  return 100 * wins / battles;
}

Combat::CombatContext Arena::Field(const Dungeon& dungeon, const Lineup& team, int seed) {
  // Replaces the team of the battle before. The context carries no heroes, only the id under which
  // they are asked for.
  _fielded = team;
  return {.DungeonId = dungeon.Id, .PlayerTeamId = TeamId, .Seed = seed};
}

}  // namespace Zendra::Vantorra::Authoring
