/*
 * Keeps the loaded sound banks and hands out their clips by event name. Loading a bank only lists
 * its names; Find reads a clip when it is first wanted.
 */
#include "platform/sound/sound_banks.h"

#include "commons/system/files.h"
#include "platform/assets/assets.h"
#include "platform/core/log.h"

namespace Zendra::Vantorra::Platform {

namespace fs = std::filesystem;

bool SoundBanks::Load(const std::string& fileName) {
  if (!IsPlainFileName(fileName)) return false;
  try {
    auto bank = Open(fileName);
    // A bank without clips counts as missing, and one already loaded under that name stays.
    if (bank.Clips.empty()) return false;
    // "steps.sounds" is kept as "steps". Loading it again replaces the bank along with the clips
    // it had read.
    _banks[fs::path(fileName).stem()] = std::move(bank);
    return true;
  } catch (const std::exception& error) {
    WriteLog(Severity::Warning, error.what());
    return false;
  }
}

SoundBanks::Bank SoundBanks::Open(const std::string& fileName) const {
  // Searched backwards, so the folder added last wins.
  const auto folder = std::find_if(_searchFolders.rbegin(), _searchFolders.rend(),
                                   [&](const fs::path& each) { return fs::exists(each / fileName); });
  Bank bank;
  if (folder != _searchFolders.rend()) bank.Archive = BundleFiles::FromArchive(*folder / fileName);
  for (const fs::path path : bank.Archive ? bank.Archive->Paths() : SystemOf<Assets>().List(fileName)) {
    bank.Clips[path.stem()] = nullptr;
  }
  return bank;
}

std::vector<std::string> SoundBanks::EventNames() const {
  std::vector<std::string> names;
  for (const auto& [bankName, bank] : _banks) {
    for (const auto& [name, clip] : bank.Clips) names.push_back(name);
  }
  return names;
}

std::shared_ptr<const SoundClip> SoundBanks::Find(const std::string& eventName) {
  // Banks are tried in the order of their names. If a clip cannot be read, the search goes on to
  // the next bank with that event.
  for (auto& [bankName, bank] : _banks) {
    const auto entry = bank.Clips.find(eventName);
    if (entry == bank.Clips.end()) continue;
    if (entry->second) return entry->second;
    try {
      const auto file = eventName + SoundClip::Extension;
      const auto clip = std::make_shared<SoundClip>(
          bank.Archive ? bank.Archive->Read(file)
                       : SystemOf<Assets>().ReadFile(bankName + Extension + '/' + file).value_or(""));
      // A loop's entry stays null, so each Find reads it anew and the caller is its only holder.
      if (!clip->Playback().Loops) entry->second = clip;
      return clip;
    } catch (const std::exception& error) {
      WriteLog(Severity::Warning, fmt::format("The sound {} cannot be played: {}", eventName, error.what()));
      // With the entry gone, the warning is not repeated at every playing, and EventNames no
      // longer lists it for this bank.
      bank.Clips.erase(entry);
    }
  }
  return nullptr;
}

}  // namespace Zendra::Vantorra::Platform
