#include "services/device/device.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>

#include "commons/date_time.h"
#include "commons/errors.h"
#include "commons/hashing.h"
#include "commons/system/files.h"
#include "commons/text.h"

namespace Zendra::Vantorra::Game::Device {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t IdentifierLength = 64;

std::array<fs::path, 2> IdentifierFiles(const fs::path& dataFolder) {
  return {dataFolder / "device-id", dataFolder / "device-id.backup"};
}

/// The checksum tells a damaged identifier from another player's.
std::string Sealed(const std::string& identifier) {
  return identifier + ' ' + HashStrategy::Md5().HashToHex(identifier) + '\n';
}

/// What a file that cannot be read holds, such as a pipe in its place, counts as damaged.
std::string ReadOrDamaged(const fs::path& file) {
  try {
    return TryReadFile(file, 2 * Sealed(std::string(IdentifierLength, '0')).size()).value_or("");
  } catch (const IOException&) {
    return "damaged";
  }
}

}  // namespace

bool HasUniqueIdentifier(const fs::path& dataFolder) {
  return std::ranges::any_of(IdentifierFiles(dataFolder), [](const fs::path& file) { return fs::exists(file); });
}

std::string UniqueIdentifier(const fs::path& dataFolder) {
  const auto files = IdentifierFiles(dataFolder);
  std::string identifier;
  for (const auto& file : files) {
    const auto text = ReadOrDamaged(file);
    if (const auto stored = text.substr(0, IdentifierLength); identifier.empty() && text == Sealed(stored)) {
      identifier = stored;
    }
  }
  if (identifier.empty() && HasUniqueIdentifier(dataFolder)) {
    throw IOException(files[0].string() + " and its backup are damaged. Restore one of them to keep your progress.");
  }
  if (identifier.empty()) identifier = ToHex(RandomBytes(IdentifierLength / 2));

  for (const auto& file : files) {
    if (ReadOrDamaged(file) != Sealed(identifier)) WriteFileAtomically(file, Sealed(identifier));
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  }
  return identifier;
}

std::string Locale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string_view setting = value;
    const auto name = setting.substr(0, setting.find_first_of(".@"));
    if (name == "C" || name == "POSIX") break;
    return ReplaceAll(name, "_", "-");
  }
  return "en-US";
}

int UtcOffsetInSeconds() {
  const std::time_t now = DateTimeProvider::ToEpoch(SystemClock::UtcNow());
  std::tm local{};
  return localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

}  // namespace Zendra::Vantorra::Game::Device
