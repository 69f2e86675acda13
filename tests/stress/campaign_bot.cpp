#include "tests/stress/campaign_bot.h"

#include <fmt/format.h>

#include <map>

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
  auto gold = resources.SoftCurrencyResource()->Amount(), potions = resources.XpPotionResource()->Amount();
  auto levels = Select(heroes, [](const auto& hero) { return hero->Owned().Level; });
  for (;;) {
    int& lowest = *std::ranges::min_element(levels);
    if (leveling.IsAtMaxLevel(lowest)) return levels;
    const auto& price = leveling.GetLevelUpRequirements(lowest + 1);
    gold -= price.SoftCurrency;
    potions -= price.Potions;
    if (gold < 0 || potions < 0) return levels;
    ++lowest;
  }
}

bool HasTokensForAStar(const CharacterModel& hero) {
  const auto& attributes = hero.Blueprint().Hero();
  const auto price = ServiceLocator<ICharacterService>::Service().Promotion().GetStarRatingRequirement(
      attributes.Rarity, hero.Owned().Stars + 1);
  return price &&
         ServiceLocator<IResourceService>::Service().CanWithdraw(attributes.TokenResourceId, price->TokensToUnlock);
}

}  // namespace

std::vector<CampaignBot::Level> CampaignBot::Levels() {
  std::vector<Level> levels;
  for (const char* id : {"greenhollow", "sunscar", "gloomspire"}) {
    const Island& island = ServiceLocator<IIslandService>::Service().Get(id)->Blueprint();
    for (int index = 0; const std::string& dungeonId : island.MapNodeIds)
      levels.push_back({dungeonId, island.Name, index++});
  }
  return levels;
}

bool CampaignBot::Win(const Level& level) {
  WaitForEnergy(level);
  _game.Tap(level.IslandName).Tap(fmt::format("Chapter {}", level.Index / LevelsPerChapter + 1)).Wait(1.5);
  const auto card = fmt::format("Level{}", level.Index % LevelsPerChapter + 1);
  if (ScreenReader().Find(card + "/Loot").Object) _game.Tap(card + "/Switch");
  _game.Tap(card + "Button").WaitFor("ReadyButton").Wait(0.5);
  FillTheTeam();
  bool hasWon = false;
  if (_game.CanTap("ReadyButton")) {
    _game.Tap("ReadyButton");
    ++_battles;
    hasWon = BattlePlayer(_game).PlayToTheEnd().IsOpen(UiId::VictoryScreen);
    _game.Tap("Continue");
    _game.WaitForScene(SceneNames::Main).Wait(1);
  }
  GoHome(_game);
  return hasWon;
}

void CampaignBot::WaitForEnergy(const Level& level) {
  const auto cost = ServiceLocator<DungeonService>::Service().Get(level.DungeonId)->Blueprint().Cost->ResourceAmount;
  auto& resources = ServiceLocator<IResourceService>::Service();
  while (!resources.CanWithdraw(Energy, cost)) {
    // A refill, as a player would buy one with the gems of first wins; else the game is put down for a while.
    const auto refill = ServiceLocator<PurchaseService>::Service().Get(Gems, Energy);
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
    const auto* tile = FindFirst(tiles, [&](const std::string& words) { return _game.CanTap(words); });
    (tile ? _game.Tap(*tile) : _game.TapOver(slot)).Wait(0.6);
  }
}

void CampaignBot::RaiseHeroes() {
  const auto heroes = OwnedHeroes();
  const auto levels = AffordableLevels(heroes);
  for (std::size_t i = 0; i < heroes.size(); ++i) {
    const CharacterModel& hero = *heroes[i];
    if (hero.Owned().Level == levels[i] && !HasTokensForAStar(hero)) continue;
    _game.Tap("HeroesButton").Tap("HeroList/" + hero.Blueprint().Name).WaitFor("HeroPicture");
    while (HasTokensForAStar(hero)) _game.Tap("PromoteButton").Wait(4);
    while (hero.Owned().Level < levels[i]) _game.Tap("LevelUpButton").Wait(0.3);
    GoHome(_game);
  }
}

}  // namespace Zendra::Vantorra::Game::Stress
