/*
 * Works out the colour of a dungeon's boss and shows it on a banner and on the chart of colours.
 * The presenter wipes the chart, asks `GetBossColor`, and fills banner and chart only when there
 * is a colour with settings to go with it. The chosen hero's mark is set and cleared separately on
 * the same chart.
 */
#include "screens/preparation/dungeon_panel.h"

#include <fmt/format.h>

#include "commons/collections/lists.h"
#include "platform/assets/register_type.h"
#include "rules/world/dungeon.h"
#include "services/characters/character_service.h"

namespace Zendra::Vantorra::Game::Screens {

REGISTER_TYPE(ElementalAdvantageItemView);
REGISTER_TYPE(ElementalAdvantageChartView);
REGISTER_TYPE(BattlePreparationDungeonColorView);
REGISTER_TYPE(BattlePreparationDungeonPresenter);

std::optional<CharacterColor> GetBossColor(const Dungeon& dungeon, ICharacterService& characterService) {
  if (!dungeon.Waves || dungeon.Waves->empty() || dungeon.Waves->back().Enemies.empty()) return std::nullopt;
  const auto& enemies = dungeon.Waves->back().Enemies;
  const auto characterOf = [&](const Enemy& enemy) -> const Character& {
    return characterService.CreateOrGet(enemy.NpcId)->Blueprint();
  };
  const Enemy* boss = FindFirst(enemies, [&](const Enemy& enemy) {
    const auto& npc = characterOf(enemy).NpcAttributes;
    return npc && (npc->Type == NpcType::Miniboss || npc->Type == NpcType::RaidBoss);
  });
  if (!boss) boss = &enemies.front();
  // A colour set on the enemy wins over its character's base colour. The character is looked up
  // even then, since the argument of `value_or` is always evaluated.
  return boss->Color.value_or(characterOf(*boss).BaseColor);
}

// There is a single icon, which moves to the matching item. If the chart has no such colour, the
// icon is hidden where it is.
void ElementalAdvantageChartView::SetBossIcon(CharacterColor color) {
  const auto item = GetItem(color);
  if (item) item->AttachBossIcon(*_bossIconTransform);
  ShowBossIcon(item != nullptr);
}

void ElementalAdvantageChartView::SetSelected(CharacterColor color) {
  if (const auto item = GetItem(color)) item->SetSelected(true);
}

void ElementalAdvantageChartView::ClearSelection() {
  for (const auto& item : _items) item->SetSelected(false);
}

void ElementalAdvantageChartView::ClearAll() {
  ClearSelection();
  ClearBossIcon();
}

Ref<ElementalAdvantageItemView> ElementalAdvantageChartView::GetItem(CharacterColor color) const {
  const auto* item = FindFirst(_items, [&](const auto& each) { return each->GetColor() == color; });
  return item ? *item : nullptr;
}

void BattlePreparationDungeonColorView::Set(const ColorSettingsItem& color) {
  SetText(color.ColorName, color.TextColor);
  SetBanner(color.GraphicsColor);
  _symbol->SetSprite(color.Icon);
}

// The pattern is a field, hence the check at run time: "{0} Level" with "Red" gives "Red Level",
// and a malformed pattern throws.
void BattlePreparationDungeonColorView::SetText(const std::string& colorName, Color color) {
  _text->SetText(fmt::format(fmt::runtime(_format), colorName));
  _text->SetColor(color);
}

void BattlePreparationDungeonPresenter::Set(const Dungeon& dungeon) {
  SetTitle(dungeon.Name);
  // Must precede the early return below, or the marks of the previous dungeon would stay.
  _elementalAdvantageChart->ClearAll();

  const auto colorSettings = ColorSettingsLoader::Load();
  const auto bossColor = GetBossColor(dungeon, *_characterService);
  const ColorSettingsItem* look = bossColor ? (*colorSettings)[*bossColor] : nullptr;
  _colorView->Owner().SetActive(look != nullptr);
  if (!look) return;
  _elementalAdvantageChart->SetBossIcon(*bossColor);
  _colorView->Set(*look);
}

// Goes by the colour of the owned hero, not by its blueprint.
void BattlePreparationDungeonPresenter::SetSelectedHero(const CharacterModel& hero) {
  _elementalAdvantageChart->SetSelected(hero.Owned().Color);
}

}  // namespace Zendra::Vantorra::Game::Screens
