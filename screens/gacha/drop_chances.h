#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/namespaces.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "rules/loot/loot_table.h"

namespace Zendra::Vantorra::Game::Screens {

struct DropChance {
  std::string ResourceId;
  /// Such as "33.3%".
  std::string Text;

  bool operator==(const DropChance&) const = default;
};

/// Each resource's share of the table's top level, in the order of first mention. Groups count, but get no entry.
std::vector<DropChance> CalculateDropChances(const LootTable& lootTable);

/// One entry of a gacha's list of chances.
class GachaDropChanceView final : public Component {
 public:
  void Setup(std::shared_ptr<Sprite> icon, std::string text);

 private:
  Ref<Image> _iconImage;
  Ref<Label> _text;

  BOOST_DESCRIBE_CLASS(GachaDropChanceView, (Component), (), (), (_iconImage, _text))
};

}  // namespace Zendra::Vantorra::Game::Screens
