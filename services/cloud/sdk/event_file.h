#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "services/cloud/sdk/ostra.h"

namespace Zendra::Vantorra::Game {

/// Appends analytics events to a file, one line of JSON each. A full file becomes "<name>.old", replacing the last.
class EventFile final : public Ostra::Analytics {
 public:
  explicit EventFile(std::filesystem::path path, std::uintmax_t largestSize = 1 << 20)
      : _path(std::move(path)), _largestSize(largestSize) {}

  /// An event that cannot be written is lost; analytics never stop the game.
  void Log(const std::string& eventName, const std::map<std::string, std::string>& properties) override;

 private:
  std::filesystem::path _path;
  std::uintmax_t _largestSize;
};

}  // namespace Zendra::Vantorra::Game
