#pragma once

#include <filesystem>
#include <string>

namespace Zendra::Vantorra::App {

/// The player's data folder, held by one running game at a time.
class DataFolder {
 public:
  /// "vantorra" in the user's XDG data folder.
  static std::filesystem::path DefaultRoot();

  /// Fails when another game is using it.
  explicit DataFolder(std::filesystem::path root);
  DataFolder(const DataFolder&) = delete;
  ~DataFolder();

  /// The client's files for that game server; the empty address stands for the local one.
  std::filesystem::path Client(const std::string& serverAddress) const;
  /// The local server's saved game.
  std::filesystem::path LocalServer() const { return _root / "server"; }

  /// Fails, saying what to do, when playing on would silently start a new game in place of a saved one.
  void CheckLocalSave() const;

 private:
  std::filesystem::path _root;
  int _lock = -1;
};

}  // namespace Zendra::Vantorra::App
