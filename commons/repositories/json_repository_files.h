#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "commons/namespaces.h"

namespace Zendra::Commons::System {

/// Gives the name of the current context; each context has a file of its own.
using JsonContextResolver = std::function<std::string()>;

struct JsonRepositoryConfig {
  /// The file's name without its extension. The default is the repository's class name.
  std::optional<std::string> RepositoryName;
  std::optional<std::filesystem::path> RepositoryPath;
  /// Hands out the stored records themselves, in place of copies made through JSON.
  bool NoMapping = false;
  bool EmptyIfNotOnDisk = false;
  /// Treats an unreadable file as a missing one. For caches only, never for a player's data.
  bool FlushContentOnDeserializationErrors = false;
  JsonContextResolver ContextResolver;
};

class IJsonRepositoryFileHandler {
 public:
  virtual ~IJsonRepositoryFileHandler() = default;

  virtual void Write(const std::string& name, std::string_view json) = 0;
  virtual std::optional<std::string> Read(const std::string& name) = 0;
  virtual void Delete(const std::string& name) = 0;
  virtual std::filesystem::path GetRepositoryFilePath(const std::string& name) const = 0;
};

/// Keeps repositories as "name.json" in one folder, by default "blueprints" in the workspace.
class JsonRepositoryFileHandler : public IJsonRepositoryFileHandler {
 public:
  explicit JsonRepositoryFileHandler(const std::optional<std::filesystem::path>& repositoryPath = std::nullopt);

  void Write(const std::string& name, std::string_view json) override;
  std::optional<std::string> Read(const std::string& name) override;
  void Delete(const std::string& name) override;
  std::filesystem::path GetRepositoryFilePath(const std::string& name) const override;

 private:
  std::filesystem::path _repositoryPath;
};

}  // namespace Zendra::Commons::System
