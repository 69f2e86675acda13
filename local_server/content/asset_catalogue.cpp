/*
 * Lists the files of one folder with their hashes, and finds one by its name. The folder is read
 * afresh for each listing, but a file is hashed again only if its write time or size differs from
 * what the last listing remembered. The lock guards that memory; finding a file needs no lock, as
 * it uses only the constant folder.
 */
#include "local_server/content/asset_catalogue.h"

#include <fmt/format.h>

#include "commons/collections/lists.h"
#include "commons/errors.h"
#include "commons/hashing.h"
#include "commons/system/adapters.h"
#include "commons/text.h"

namespace Zendra::Vantorra::Server {

std::vector<CatalogueEntry> AssetCatalogue::List() {
  const std::lock_guard lock(_mutex);
  return Select(Names(), [&](const std::string& name) {
    const auto path = _folder / name;
    const auto writeTime = std::filesystem::last_write_time(path);
    KnownFile& known = _known[name];
    if (known.WriteTime != writeTime || std::cmp_not_equal(known.Entry.Size, std::filesystem::file_size(path))) {
      const auto size = static_cast<std::int64_t>(std::filesystem::file_size(path));
      known = {writeTime, {name, HashStrategy::Sha256().HashFileToHex(path), size, "assets/" + UrlEncodeSegment(name)}};
    }
    return known.Entry;
  });
}

std::filesystem::path AssetCatalogue::FileOf(const std::string& name) const {
  // Matching against the listed names refuses hidden files, and a name such as `../x` too.
  if (!Contains(Names(), name)) throw ItemNotFoundException(fmt::format("Cannot find asset '{}'.", name), "name");
  return _folder / name;
}

std::vector<std::string> AssetCatalogue::Names() const {
  if (!std::filesystem::exists(_folder)) return {};
  auto names = Select(DirectoryAdapter::Current().GetFiles(_folder),
                      [](const std::filesystem::path& path) { return path.filename().string(); });
  std::erase_if(names, [](const std::string& name) { return name.starts_with('.'); });
  return names;
}

}  // namespace Zendra::Vantorra::Server
