#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace Zendra::Vantorra::Tools {

using Files = std::map<std::string, std::string>;

/// Equal files give an equal archive, so players download only what really changed.
void WriteArchive(const std::filesystem::path& path, const Files& files);

}  // namespace Zendra::Vantorra::Tools
