#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/pools/poolable.h"

namespace Zendra::Vantorra::Platform {
class Image;
class Label;
class Sprite;
}  // namespace Zendra::Vantorra::Platform

namespace Zendra::Vantorra::Game {

/// An icon with a text.
class ResourceItem final : public Component, public IPoolable {
 public:
  /// Without `info` the text stays.
  void Set(std::shared_ptr<Sprite> sprite, std::optional<std::string> info);

  void OnReturnedToPool() override;

 private:
  Ref<Image> _icon;
  Ref<Label> _text;

  BOOST_DESCRIBE_CLASS(ResourceItem, (Component), (), (), (_icon, _text))
};

/// One line of a battle's log.
class CombatLog final : public Component, public IPoolable {
 public:
  void SetLog(std::string text);

 private:
  Ref<Label> _log;

  BOOST_DESCRIBE_CLASS(CombatLog, (Component), (), (), (_log))
};

}  // namespace Zendra::Vantorra::Game
