/*
 * Works through campaign levels on the running game: a level is won by waiting for its energy,
 * opening its card, filling the team, playing the battle and going home again. Between battles,
 * heroes are promoted and levelled with what was earned. The services' models tell what is
 * affordable or still missing, and the loops read them again after each tap to see whether it has
 * taken effect. Battle figures, waiting time and gems spent are gathered on the way.
 */
#include "tests/stress/campaign_bot.h"

#include <fmt/format.h>

#include <map>

#include "combat_engine/combat_manager.h"
#include "combat_engine/hybrid/combat_action.h"
#include "combat_engine/rating_evaluator.h"
#include "foundation/scenes/scene_names.h"
#include "services/characters/character_service.h"
#include "services/dungeons/dungeon_service.h"
#include "services/islands/island_service.h"
#include "services/resources/resource_service.h"
#include "services/shops/purchase_service.h"
#include "tests/support/game/battle_player.h"

namespace Zendra::Vantorra::Game::Stress {
namespace {

constexpr int LevelsPerChapter = 10;

CharacterModels OwnedHeroes() {
  return Where(ServiceLocator<ICharacterService>::Service().GetHeroes(),
               [](const auto& hero) { return hero->PlayerCombatant() != nullptr; });
}

/// The level that each hero reaches when the lowest is raised for as long as that can be paid.
std::vector<int> AffordableLevels(const CharacterModels& heroes) {
  const auto& leveling = ServiceLocator<ICharacterService>::Service().LevelingUp();
  auto& resources = ServiceLocator<IResourceService>::Service();
  // Local copies: the loop only simulates the spending, and the real amounts change later through
  // the taps.
  auto gold = resources.SoftCurrencyResource()->Amount(), potions = resources.XpPotionResource()->Amount();
  auto levels = Select(heroes, [](const auto& hero) { return hero->Owned().Level; });
  for (;;) {
    // The first of several equals is raised first: from 1, 3, 2 the levels go to 2, 3, 2, then 3,
    // 3, 2, then 3, 3, 3. There must be at least one hero, as the result is dereferenced.
    int& lowest = *std::ranges::min_element(levels);
    // If the lowest is at the maximum, all are.
    if (leveling.IsAtMaxLevel(lowest)) return levels;
    const auto& price = leveling.GetLevelUpRequirements(lowest + 1);
    gold -= price.SoftCurrency;
    potions -= price.Potions;
    // The price just deducted is not given back, because only the levels are returned.
    if (gold < 0 || potions < 0) return levels;
    ++lowest;
  }
}

bool HasTokensForAStar(const CharacterModel& hero) {
  const auto& attributes = hero.Blueprint().Hero();
  const auto price = ServiceLocator<ICharacterService>::Service().Promotion().GetStarRatingRequirement(
      attributes.Rarity, hero.Owned().Stars + 1);
  // Without a requirement for the next star there is nothing to promote to, and the answer is
  // false.
  return price &&
         ServiceLocator<IResourceService>::Service().CanWithdraw(attributes.TokenResourceId, price->TokensToUnlock);
}

}  // namespace

std::vector<CampaignBot::Level> CampaignBot::Levels() {
  std::vector<Level> levels;
  for (const char* id : {"greenhollow", "sunscar", "gloomspire"}) {
    const Island& island = ServiceLocator<IIslandService>::Service().Get(id)->Blueprint();
    // The index starts from 0 again on each island.
    for (int index = 0; const std::string& dungeonId : island.MapNodeIds)
      levels.push_back({dungeonId, island.Name, index++});
  }
  return levels;
}

bool CampaignBot::Win(const Level& level) {
  WaitForEnergy(level);
  // Index 23 is on the page of chapter 23 / 10 + 1 = 3, and its card is Level4, from 23 % 10 + 1.
  _game.Tap(level.IslandName).Tap(fmt::format("Chapter {}", level.Index / LevelsPerChapter + 1)).Wait(1.5);
  const auto card = fmt::format("Level{}", level.Index % LevelsPerChapter + 1);
  if (ScreenReader().Find(card + "/Loot").Object) _game.Tap(card + "/Switch");
  _game.Tap(card + "Button").WaitFor("ReadyButton").Wait(0.5);
  FillTheTeam();
  bool hasWon = false;
  // A team that is not admitted leaves the button disabled. The visit then ends without a battle
  // being counted, and the previous battle's figures stay.
  if (_game.CanTap("ReadyButton")) {
    _game.Tap("ReadyButton");
    ++_battles;
    PlayTheBattle();
    hasWon = _game.IsOpen(UiId::VictoryScreen);
    // PlayTheBattle() rates the final state whoever won, so a defeat is set to 0 here.
    if (!hasWon) _lastBattle.Stars = 0;
    _game.Tap("Continue");
    _game.WaitForScene(SceneNames::Main).Wait(1);
  }
  GoHome(_game);
  return hasWon;
}

void CampaignBot::PlayTheBattle() {
  const double start = Time().Real;
  BattlePlayer player(_game);
  _lastBattle = {};
  const auto cards = [](std::span<const Combat::Hybrid::CombatAction> actions) {
    return static_cast<int>(
        std::ranges::count_if(actions, [](const auto& action) { return !action.CardId.IsEmpty(); }));
  };
  // Where the heroes' last move stands in the log: whatever follows it was the enemies', and opened a new turn.
  std::optional<std::size_t> ours;
  // Books what was logged since the last call. If the heroes' move went to entry 3 and the log now
  // has 6, entries 4 and 5 are the enemies' and a new turn has begun; with 4 entries the turn goes
  // on. Before the heroes' first move, everything logged is the enemies'.
  const auto count = [&] {
    const auto actions = Combat::GetActions<Combat::Hybrid::CombatAction>(player.State());
    // The limit covers a move that has added nothing to the log, where subspan would otherwise
    // start beyond its end.
    const std::size_t theirs = ours ? std::min(*ours + 1, actions.size()) : 0;
    if (ours && *ours < actions.size()) _lastBattle.HeroCards += !actions[*ours].CardId.IsEmpty();
    _lastBattle.EnemyCards += cards(std::span(actions).subspan(theirs));
    return std::pair(actions.size(), !ours || actions.size() > theirs);
  };
  while (player.AwaitMove()) {
    const auto [logged, newTurn] = count();
    _lastBattle.Turns += newTurn;
    // Taken before the card is played, since the size of the log is the position its entry will
    // get.
    ours = logged;
    player.PlayBestCard();
  }
  // Picks up the last move and whatever followed it, which the loop no longer sees. It opens no
  // further turn.
  count();
  _lastBattle.Stars = Combat::RatingEvaluator::Evaluate(player.State());
  _lastBattle.Seconds = Time().Real - start;
}

void CampaignBot::WaitForEnergy(const Level& level) {
  const auto cost = ServiceLocator<DungeonService>::Service().Get(level.DungeonId)->Blueprint().Cost->ResourceAmount;
  auto& resources = ServiceLocator<IResourceService>::Service();
  while (!resources.CanWithdraw(Energy, cost)) {
    // A refill, as a player would buy one with the gems of first wins; else the game is put down for a while.
    const auto refill = ServiceLocator<PurchaseService>::Service().Get(Gems, Energy);
    // The offer is fetched anew in each round, as its price can change after a purchase. One
    // refill may not cover the cost, so the loop checks again.
    if (refill && resources.CanWithdraw(Gems, refill->Source.Quantity)) {
      _game.Tap("MainScreen/Energy").Tap("Buy").WaitUntilGone("Get more Energy");
      _gemsOnRefills += refill->Source.Quantity;
      continue;
    }
    _game.Jump(60);
    _secondsWaited += 60;
  }
}

void CampaignBot::FillTheTeam() {
  for (int index = 0; index < 4; ++index) {
    const Ref slot = &_game.Find("TeamSlots")->Child(index);
    if (!_game.TextOf(slot->Find("HeroName")).empty()) continue;
    _game.Tap(slot).Wait(0.6);
    const auto onTheBench = [](const auto& hero) { return "Bench/" + hero->Blueprint().Name; };
    const auto tiles = Select(OwnedHeroes(), onTheBench);
    // The first owned hero whose tile can be tapped, in the order of the service.
    const auto* tile = FindFirst(tiles, [&](const std::string& words) { return _game.CanTap(words); });
    (tile ? _game.Tap(*tile) : _game.TapOver(slot)).Wait(0.6);
  }
}

void CampaignBot::RaiseHeroes() {
  const auto heroes = OwnedHeroes();
  // Worked out once for all heroes before anything is spent, so entry i here belongs to heroes[i].
  const auto levels = AffordableLevels(heroes);
  for (std::size_t i = 0; i < heroes.size(); ++i) {
    const CharacterModel& hero = *heroes[i];
    // Saves opening the screen of a hero who has nothing to gain.
    if (hero.Owned().Level == levels[i] && !HasTokensForAStar(hero)) continue;
    _game.Tap("HeroesButton").Tap("HeroList/" + hero.Blueprint().Name).WaitFor("HeroPicture");
    while (HasTokensForAStar(hero)) _game.Tap("PromoteButton").Wait(4);
    while (hero.Owned().Level < levels[i]) _game.Tap("LevelUpButton").Wait(0.3);
    GoHome(_game);
  }
}

}  // namespace Zendra::Vantorra::Game::Stress
