/*
 * Works out where the game keeps its files, locks that folder while the object lives, and checks
 * that the local save is whole. The constructor takes the lock and the destructor gives it back.
 * The check sets the client's cached files against the server's save, since either can be lost
 * without the other.
 */
#include "apps/game/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>

#include "commons/errors.h"
#include "commons/hashing.h"
#include "commons/system/files.h"
#include "local_server/local_server.h"
#include "services/device/device.h"

namespace Zendra::Vantorra::App {

namespace fs = std::filesystem;

fs::path DataFolder::DefaultRoot() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "vantorra";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local" / "share" / "vantorra";
}

DataFolder::DataFolder(fs::path root) : _root(fs::absolute(root)) {
  // True only when the folder was made just now, so an existing one keeps its permissions.
  if (fs::create_directories(_root)) fs::permissions(_root, fs::perms::owner_all);
  _lock = open(_root.c_str(), O_RDONLY | O_CLOEXEC);
  if (_lock < 0) throw IOException(fmt::format("Cannot open the data folder {}.", _root.string()));
  if (flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // The destructor does not run for a constructor that throws, so the descriptor is closed here.
    close(_lock);
    throw IOException(fmt::format("The game is already running on {}.", _root.string()));
  }
}

DataFolder::~DataFolder() { close(_lock); }

fs::path DataFolder::Client(const std::string& serverAddress) const {
  if (serverAddress.empty()) return _root / "client";
  // Hashing keeps the address's slashes and colons out of the folder's name.
  return _root / ("client-" + HashStrategy::Sha256().HashToHex(serverAddress).substr(0, 12));
}

void DataFolder::CheckLocalSave() const {
  const auto save = Server::SaveFile(LocalServer());
  // On failure file_size returns the largest value, so without the look at the error an absent
  // save would seem present.
  std::error_code error;
  // Something else in the save's place, such as a pipe, is a damaged save, which the server says.
  const bool hasSave = IsStrangeFile(save) || (fs::file_size(save, error) > 0 && !error);
  // The client caches blueprints only after a login, which the server answers only once it has saved the player.
  const bool hasPlayed = fs::exists(Client("") / "characters.json");

  // On a first start there is neither a cache nor a save, so the path stays empty and the check
  // passes.
  const auto missing = hasPlayed && !hasSave                                       ? save
                       : hasSave && !Game::Device::HasUniqueIdentifier(Client("")) ? Client("") / "device-id"
                                                                                   : fs::path();
  if (!missing.empty()) {
    throw IOException(
        fmt::format("Your saved game is incomplete: {} is missing. Restore it, or delete {} to start anew.",
                    missing.string(), _root.string()));
  }
  Game::Device::UniqueIdentifier(Client(""));
}

}  // namespace Zendra::Vantorra::App
