/*
 * Loads icons, props and effect pictures from fixed content folders by an id used as a relative
 * path. Each loader supplies its folder and result type, and `LoadWithin` checks the id before
 * anything is loaded.
 */
#include "foundation/loaders/built_in_loaders.h"

#include <algorithm>

#include "commons/system/files.h"
#include "commons/text.h"
#include "foundation/assets/resource_loader.h"
#include "platform/ui/sprite.h"

namespace Zendra::Vantorra::Game {
namespace {

template <class T>
Loaded<T> LoadWithin(const std::string& folder, const std::string& path) {
  // A colon would make the path name a bundle.
  const bool staysInside =
      path.find(':') == std::string::npos && std::ranges::all_of(Split(path, '/'), IsPlainFileName);
  // A refused id gives null, like one that names nothing, so callers handle a single case. The
  // parts are joined as they are, which is why each folder ends in a slash: "UI/Icons/" and
  // "items/sword" give "UI/Icons/items/sword".
  return staysInside ? LoadContent<T>(folder + path) : nullptr;
}

}  // namespace

std::shared_ptr<Sprite> GameResourcesIconLoader::Load(const std::string& iconAssetPath) const {
  return LoadWithin<Sprite>("UI/Icons/", iconAssetPath);
}

Ref<SceneObject> GameResourcesPropLoader::Load(const std::string& resourceId) const {
  return LoadWithin<SceneObject>("Props/", resourceId);
}

std::shared_ptr<Sprite> StatusEffectsIconLoader::Load(const std::string& statusEffectId) const {
  return LoadWithin<Sprite>("Combat/Effects/", statusEffectId);
}

}  // namespace Zendra::Vantorra::Game
