#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/presentation/color_settings.h"
#include "foundation/presentation/element_view.h"
#include "platform/container/injected.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Zendra::Vantorra {
struct Dungeon;
}

namespace Zendra::Vantorra::Game {
class CharacterModel;
class ICharacterService;
}  // namespace Zendra::Vantorra::Game

namespace Zendra::Vantorra::Game::Screens {

/// The colour of the last wave's first boss, or else of its first enemy. None when it has no enemies.
std::optional<CharacterColor> GetBossColor(const Dungeon& dungeon, ICharacterService& characterService);

/// One colour of the chart.
class ElementalAdvantageItemView final : public Component {
 public:
  CharacterColor GetColor() const { return _color; }
  void AttachBossIcon(SceneObject& icon) { icon.SetParent(_bossIconAnchor); }
  void SetSelected(bool value) { _selectedOverlay->SetActive(value); }

 private:
  CharacterColor _color = CharacterColor::None;
  Ref<SceneObject> _bossIconAnchor;
  Ref<SceneObject> _selectedOverlay;

  BOOST_DESCRIBE_CLASS(ElementalAdvantageItemView, (Component), (), (), (_color, _bossIconAnchor, _selectedOverlay))
};

/// Shows which colour beats which, with marks on those of the boss and of the chosen hero.
class ElementalAdvantageChartView final : public Component {
 public:
  void SetBossIcon(CharacterColor color);
  void ShowBossIcon(bool value) { _bossIconTransform->SetActive(value); }
  void ClearBossIcon() { ShowBossIcon(false); }
  /// Leaves the other marks as they are.
  void SetSelected(CharacterColor color);
  void ClearSelection();
  void ClearAll();

 private:
  Ref<ElementalAdvantageItemView> GetItem(CharacterColor color) const;

  std::vector<Ref<ElementalAdvantageItemView>> _items;
  Ref<SceneObject> _bossIconTransform;

  BOOST_DESCRIBE_CLASS(ElementalAdvantageChartView, (Component), (), (), (_items, _bossIconTransform))
};

/// The banner that names the boss's colour, with its symbol.
class BattlePreparationDungeonColorView final : public Component, public IElementView {
 public:
  void Set(const ColorSettingsItem& color);
  void SetText(const std::string& colorName, Color color);
  void SetBanner(Color color) { _banner->SetColor(color); }
  Ref<SceneObject> ElementSymbol() const override { return ObjectOf(_symbol); }

 private:
  Ref<Label> _text;
  Ref<Image> _banner;
  Ref<Image> _symbol;
  std::string _format = "{0} Level";

  BOOST_DESCRIBE_CLASS(BattlePreparationDungeonColorView, (Component), (), (), (_text, _banner, _symbol, _format))
};

/// The dungeon's side of the battle preparation.
class BattlePreparationDungeonPresenter final : public Component {
 public:
  void Set(const Dungeon& dungeon);
  void SetTitle(const std::string& title) { _titleText->SetText(title); }
  void SetSelectedHero(const CharacterModel& hero);
  void ClearSelection() { _elementalAdvantageChart->ClearSelection(); }

 private:
  Ref<Label> _titleText;
  Ref<ElementalAdvantageChartView> _elementalAdvantageChart;
  Ref<BattlePreparationDungeonColorView> _colorView;

  Injected<ICharacterService> _characterService;

  BOOST_DESCRIBE_CLASS(BattlePreparationDungeonPresenter, (Component), (), (),
                       (_titleText, _elementalAdvantageChart, _colorView))
};

}  // namespace Zendra::Vantorra::Game::Screens
