#pragma once

#include <string>
#include <string_view>

#include "commons/guards.h"
#include "commons/text.h"
#include "foundation/namespaces.h"

namespace Zendra::Vantorra::Game {

/// The bundles that hold the art of an asset id. An empty id is an argument error.
namespace BundleNames {

inline std::string Stem(std::string_view assetId, std::string_view paramName = "assetBundleId") {
  return ToLower(VerifyNotEmpty(assetId, paramName));
}

inline std::string Hero2D(std::string_view assetId, std::string_view paramName = "assetBundleId") {
  return Stem(assetId, paramName) + "2d";
}
inline std::string Hero3D(std::string_view assetId) { return Stem(assetId) + "3d"; }
inline std::string Merchant(std::string_view assetId) { return Stem(assetId) + "_merchant"; }
inline std::string Gacha(std::string_view assetId) { return "id_" + Stem(assetId) + "_gacha"; }
inline std::string Labyrinth(std::string_view assetId) { return "id_" + Stem(assetId); }

}  // namespace BundleNames

}  // namespace Zendra::Vantorra::Game
