#pragma once

#include <filesystem>
#include <string>

#include "tools/packer/baker.h"

namespace Zendra::Vantorra::Tools {

/// The baker's output for a recipe, given by its path with bundle and extension; from the cache folder if it is fresh.
std::string BakeCached(const Baker& baker, const std::string& recipe, const std::filesystem::path& cacheFolder);

}  // namespace Zendra::Vantorra::Tools
