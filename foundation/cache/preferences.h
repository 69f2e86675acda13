#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "foundation/namespaces.h"

namespace Zendra::Vantorra::Game {

/// Small texts by key, in one file that outlives the run. A damaged file counts as empty.
class Preferences {
 public:
  explicit Preferences(std::filesystem::path file);

  std::optional<std::string> Get(const std::string& key) const;
  void Set(const std::string& key, std::string value);
  void Delete(const std::string& key);

 private:
  void Save() const;

  std::filesystem::path _file;
  std::map<std::string, std::string> _values;
};

}  // namespace Zendra::Vantorra::Game
