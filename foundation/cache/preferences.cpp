/*
 * Keeps all texts in a map in memory, loaded once at construction. Reads use only the map, while a
 * change writes the complete map back to the file before it returns.
 */
#include "foundation/cache/preferences.h"

#include <utility>

#include "commons/errors.h"
#include "commons/json/json.h"
#include "commons/system/files.h"
#include "foundation/core/log.h"

namespace Zendra::Vantorra::Game {

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {
  try {
    // The map is assigned only after parsing has succeeded, so an error leaves it empty. The file
    // itself stays untouched until the next change replaces it.
    if (const auto text = TryReadFile(_file)) _values = FromJsonText<decltype(_values)>(*text);
  } catch (const Exception& error) {
    // Also a file that cannot be read, such as a pipe in its place.
    Log::Instance().Error("The preferences are damaged and start afresh.", error);
  }
}

std::optional<std::string> Preferences::Get(const std::string& key) const {
  const auto entry = _values.find(key);
  return entry == _values.end() ? std::nullopt : std::optional(entry->second);
}

void Preferences::Set(const std::string& key, std::string value) {
  _values[key] = std::move(value);
  Save();
}

void Preferences::Delete(const std::string& key) {
  // Deleting an absent key does not touch the file.
  if (_values.erase(key) > 0) Save();
}

void Preferences::Save() const { WriteFileAtomically(_file, ToJsonText(_values)); }

}  // namespace Zendra::Vantorra::Game
