#pragma once

#include <memory>
#include <string>

#include "commons/guid.h"
#include "foundation/namespaces.h"
#include "platform/assets/asset.h"

namespace Zendra::Vantorra::Game {

/// The stamp that the build puts on the content.
struct BuildInfo final : Asset {
  std::string BuildDate;
  std::string Revision;
  std::string Version;
  std::string Machine;

  Guid BuildId() const { return AsGuid(Version + ' ' + Revision + ' ' + BuildDate); }

  BOOST_DESCRIBE_CLASS(BuildInfo, (Asset), (BuildDate, Revision, Version, Machine), (), ())
};

namespace BuildInfoLoader {
/// None when the asset is missing.
std::shared_ptr<BuildInfo> Load();
std::shared_ptr<BuildInfo> LoadOrDefault();
}  // namespace BuildInfoLoader

}  // namespace Zendra::Vantorra::Game
