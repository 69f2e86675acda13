#pragma once

#include <filesystem>

#include "tools/game_data/game_data.h"

namespace Zendra::Vantorra::Authoring {

/// Expands the authors' files into records. The first mistake of notation is a `DataException` that names its file.
GameData LoadGameData(const std::filesystem::path& folder);

}  // namespace Zendra::Vantorra::Authoring
