#pragma once

#include <filesystem>
#include <string>

#include "commons/system/files.h"
#include "platform/graphics/bitmap.h"

namespace Zendra::Vantorra::Platform {

/// Leaves the picture in build/screenshots/, for people to look at.
inline void SaveScreenshot(const std::string& name, const Bitmap& picture) {
  const std::filesystem::path file = "build/screenshots/" + name + ".png";
  std::filesystem::create_directories(file.parent_path());
  WriteFileAtomically(file, picture.ToPng());
}

}  // namespace Zendra::Vantorra::Platform
