#pragma once

#include <filesystem>
#include <string>
#include <utility>

#include "commons/json/json_serializer.h"
#include "foundation/namespaces.h"

namespace Zendra::Vantorra::Game {

/// Keeps small records as JSON files in the player's data folder. An interrupted save leaves the old file whole.
class LocalPersistentDataWrapper {
 public:
  LocalPersistentDataWrapper(const IJsonSerializer& serializer, std::filesystem::path folder)
      : _serializer(serializer), _folder(std::move(folder)) {}

  /// The folder, ending in a separator.
  std::string Path() const { return (_folder / "").string(); }

  template <class T>
  void Save(const std::string& fileName, const T& record) const {
    Write(fileName, _serializer.Serialize(record));
  }

  /// A missing file is a `FileNotFoundException`.
  template <class T>
  T Load(const std::string& fileName) const {
    return _serializer.Deserialize<T>(Read(fileName));
  }

  void Erase(const std::string& fileName) const;

 private:
  void Write(const std::string& fileName, const std::string& text) const;
  std::string Read(const std::string& fileName) const;

  const IJsonSerializer& _serializer;
  std::filesystem::path _folder;
};

}  // namespace Zendra::Vantorra::Game
