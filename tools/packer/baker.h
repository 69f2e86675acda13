#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/assets/data.h"

namespace Zendra::Vantorra::Tools {

/// Turns a recipe in the content into the file that is packed in its place. It runs inside an engine with every
/// bundle open, and again only when the recipe, a file that it read, or `Version` has changed.
struct Baker {
  std::string RecipeExtension;  ///< ".render.json"
  std::string OutputExtension;  ///< ".png"
  int Version = 1;
  std::function<std::string(const Platform::Data& recipe)> Bake;
};

/// For use in a static initialiser of the baker's own file.
bool RegisterBaker(Baker baker);
const std::vector<Baker>& Bakers();

}  // namespace Zendra::Vantorra::Tools
