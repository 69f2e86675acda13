#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sound/sound_clip.h"

namespace Zendra::Vantorra::Platform {

class BundleFiles;

/// The loaded banks. A bank is a bundle of clips, or a built-in folder of them, and each clip is the event of its name.
class SoundBanks {
 public:
  static constexpr const char* Extension = ".sounds";

  void AddSearchFolder(std::filesystem::path folder) { _searchFolders.push_back(std::move(folder)); }
  /// From the latest search folder that has the file, else built in. False when it is missing or damaged.
  bool Load(const std::string& fileName);
  /// By the name without the extension. False when it was not loaded.
  bool Unload(const std::string& name) { return _banks.erase(name) > 0; }
  void Clear() { _banks.clear(); }

  std::vector<std::string> EventNames() const;
  /// Null when no bank has the event, or its clip is damaged.
  std::shared_ptr<const SoundClip> Find(const std::string& eventName);

 private:
  struct Bank {
    /// Null for a built-in one.
    std::shared_ptr<BundleFiles> Archive;
    /// Read when first played. Loops are large, and are held only by whoever plays them.
    std::map<std::string, std::shared_ptr<const SoundClip>> Clips;
  };

  Bank Open(const std::string& fileName) const;

  std::vector<std::filesystem::path> _searchFolders;
  std::map<std::string, Bank> _banks;
};

}  // namespace Zendra::Vantorra::Platform
