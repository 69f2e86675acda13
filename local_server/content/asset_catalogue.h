#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "commons/namespaces.h"

namespace Zendra::Vantorra::Server {

struct CatalogueEntry {
  std::string Name;
  /// SHA-256, in lower-case hexadecimal.
  std::string Hash;
  std::int64_t Size = 0;
  /// Relative to the server's address.
  std::string CdnUrl;
};
BOOST_DESCRIBE_STRUCT(CatalogueEntry, (), (Name, Hash, Size, CdnUrl))

/// The files that the game downloads: all that one folder holds at the moment, but for hidden ones. For any thread.
class AssetCatalogue {
 public:
  explicit AssetCatalogue(std::filesystem::path folder) : _folder(std::move(folder)) {}

  /// Sorted by name.
  std::vector<CatalogueEntry> List();
  /// Where the file lies. A name that is not listed is an `ItemNotFoundException`.
  std::filesystem::path FileOf(const std::string& name) const;

 private:
  struct KnownFile {
    std::filesystem::file_time_type WriteTime = std::filesystem::file_time_type::min();
    CatalogueEntry Entry;
  };

  std::vector<std::string> Names() const;

  const std::filesystem::path _folder;
  std::mutex _mutex;
  std::map<std::string, KnownFile> _known;
};

}  // namespace Zendra::Vantorra::Server
