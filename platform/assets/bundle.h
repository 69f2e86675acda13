#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"

namespace Zendra::Vantorra::Platform {

/// The files of a bundle by their paths, such as "UI/Icons/Coin.svg". Any thread may read.
class BundleFiles {
 public:
  virtual ~BundleFiles() = default;

  /// A zip archive. Throws ContentException when it is missing, corrupt or no plain file, when a name in it would
  /// leave it, or, given its SHA-256 in hexadecimal, when its bytes have another.
  static std::shared_ptr<BundleFiles> FromArchive(const std::filesystem::path& file, std::string_view sha256 = {});
  static std::shared_ptr<BundleFiles> FromMemory(std::map<std::string, std::string> files);

  virtual bool Has(const std::string& path) const = 0;
  /// Throws ContentException when the file is missing or damaged.
  virtual std::string Read(const std::string& path) const = 0;
  virtual std::vector<std::string> Paths() const = 0;
};

/// Says which bundles refer to which. The packer writes it as "BundleManifest" into the bundle "mainmanifest".
class BundleManifest final : public Asset {
 public:
  /// Direct and indirect ones, each once.
  std::vector<std::string> AllDependencies(const std::string& bundle) const;

 private:
  std::map<std::string, std::vector<std::string>> _dependencies;

  BOOST_DESCRIBE_CLASS(BundleManifest, (Asset), (), (), (_dependencies))
};

}  // namespace Zendra::Vantorra::Platform
