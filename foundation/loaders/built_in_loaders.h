/*
 * Declares three small loaders that turn an id into an icon, a prop template or a status effect
 * picture, each behind an interface of its own. They hold no state, and an empty result is a
 * normal outcome that callers must check for.
 */
#pragma once

#include <memory>
#include <string>

#include "foundation/namespaces.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Platform {
// Declaring the class is enough for a `shared_ptr` return type; code that uses the sprite includes
// its header.
class Sprite;
}

namespace Zendra::Vantorra::Game {

// The ids come from the server. One that names nothing, or something outside its folder, gives none.

class IGameResourcesIconLoader {
 public:
  virtual ~IGameResourcesIconLoader() = default;
  // The id may contain slashes and so reach subfolders.
  virtual std::shared_ptr<Sprite> Load(const std::string& iconAssetPath) const = 0;
};

class GameResourcesIconLoader final : public IGameResourcesIconLoader {
 public:
  std::shared_ptr<Sprite> Load(const std::string& iconAssetPath) const override;
};

class IGameResourcesPropLoader {
 public:
  virtual ~IGameResourcesPropLoader() = default;
  /// A template.
  virtual Ref<SceneObject> Load(const std::string& resourceId) const = 0;
};

class GameResourcesPropLoader final : public IGameResourcesPropLoader {
 public:
  // The result is shared content, so instantiate it rather than change it.
  Ref<SceneObject> Load(const std::string& resourceId) const override;
};

class IStatusEffectsIconLoader {
 public:
  virtual ~IStatusEffectsIconLoader() = default;
  virtual std::shared_ptr<Sprite> Load(const std::string& statusEffectId) const = 0;
};

class StatusEffectsIconLoader final : public IStatusEffectsIconLoader {
 public:
  // The id "Burn" loads "Combat/Effects/Burn".
  std::shared_ptr<Sprite> Load(const std::string& statusEffectId) const override;
};

}  // namespace Zendra::Vantorra::Game
