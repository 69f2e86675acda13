#include "services/device/build_info.h"

#include "platform/assets/assets.h"
#include "platform/assets/register_type.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(BuildInfo);

std::shared_ptr<BuildInfo> BuildInfoLoader::Load() { return LoadAsset<BuildInfo>("Debugging/BuildInfo"); }

std::shared_ptr<BuildInfo> BuildInfoLoader::LoadOrDefault() {
  const auto stamp = Load();
  return stamp ? stamp : std::make_shared<BuildInfo>();
}

}  // namespace Zendra::Vantorra::Game
