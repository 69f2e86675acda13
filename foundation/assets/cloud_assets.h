#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <boost/describe/enum.hpp>

#include "foundation/namespaces.h"

namespace Ostra {

/// The cloud services' catalogue of remote assets and their local cache. Each request is answered by exactly one of
/// its callbacks, later and on the main thread. An empty list of names means the whole catalogue.
class Assets {
 public:
  enum class ErrorCode { ErrorAssetNotFound = -1, ErrorOther = -100 };
  BOOST_DESCRIBE_NESTED_ENUM(ErrorCode, ErrorAssetNotFound, ErrorOther)

  struct Info {
    std::string Name;
    std::string Hash;
    std::string CdnUrl;
    std::int64_t Size = 0;
  };

  struct Failure {
    ErrorCode Code = ErrorCode::ErrorOther;
    std::string Message;
    std::vector<std::string> MissingNames = {};
  };

  using Names = std::vector<std::string>;
  using Catalogue = std::map<std::string, Info>;
  using Paths = std::map<std::string, std::string>;
  using FailureHandler = std::function<void(const Failure&)>;

  virtual ~Assets() = default;

  virtual void RemoveObsoleteAssets(std::function<void(const Names& removed)> onComplete, FailureHandler onFailure) = 0;
  virtual void LoadMetadata(const Names& names, std::function<void(const Catalogue&)> onSuccess,
                            FailureHandler onFailure) = 0;
  /// A file enters the cache only once its size and hash are checked.
  virtual void Load(const Names& names, std::function<void(const Paths& loaded)> onSuccess, FailureHandler onFailure,
                    std::function<void(double done, double total)> onProgress) = 0;

  /// The hash of the local copy, in the form of `Info::Hash`; empty without one.
  virtual std::string GetChecksum(const std::string& name) = 0;
  /// The path of the local copy; empty without a verified one.
  virtual std::string Get(const std::string& name) = 0;
  /// The names of the verified local copies, known without asking the server.
  virtual Names GetCachedNames() = 0;
};

}  // namespace Ostra

namespace Zendra::Vantorra::Game {

/// The part of the cloud-services session that asset delivery needs.
class ICloudAssetsSource {
 public:
  virtual ~ICloudAssetsSource() = default;

  /// None until the session is restored.
  virtual Ostra::Assets* TelvaneAssets() = 0;
};

}  // namespace Zendra::Vantorra::Game
