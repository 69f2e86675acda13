/*
 * Does the disk work behind the JSON records: text goes out through an atomic write, and comes
 * back whole or not at all.
 */
#include "services/state/local_persistent_data.h"

#include "commons/system/files.h"

namespace Zendra::Vantorra::Game {

void LocalPersistentDataWrapper::Erase(const std::string& fileName) const {
  // A missing file is no error here: `remove` then only returns false.
  std::filesystem::remove(Path() + fileName);
}

void LocalPersistentDataWrapper::Write(const std::string& fileName, const std::string& text) const {
  WriteFileAtomically(Path() + fileName, text);
}

std::string LocalPersistentDataWrapper::Read(const std::string& fileName) const {
  if (auto text = TryReadFile(Path() + fileName)) return std::move(*text);
  throw FileNotFoundException("LocalPersistentDataWrapper: File not found! - " + Path() + fileName);
}

}  // namespace Zendra::Vantorra::Game
