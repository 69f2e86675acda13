#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "commons/json/json_serializer.h"
#include "commons/repositories/json_repository_files.h"
#include "commons/repositories/repository.h"

namespace Zendra::Commons::System {

/// The half of a JSON repository that does not depend on its records' type: names, files and transactions.
class JsonRepositoryCore : public virtual ITransactionalRepository {
 public:
  JsonRepositoryCore(const IJsonSerializer& serializer, JsonRepositoryConfig config,
                     std::shared_ptr<IJsonRepositoryFileHandler> fileHandler);
  JsonRepositoryCore(const JsonRepositoryCore&) = delete;
  JsonRepositoryCore& operator=(const JsonRepositoryCore&) = delete;

  std::unique_ptr<IRepositoryTransaction> BeginTransaction() override;
  /// Deletes a context's file and forgets its records.
  virtual void Erase(const std::string& context = {});

  IJsonRepositoryFileHandler& FileHandler() const { return *_fileHandler; }
  const IJsonSerializer& Serializer() const { return _serializer; }
  const JsonRepositoryConfig& Config() const { return _config; }
  virtual std::string CurrentContext() const;
  virtual std::string RepositoryName() const;
  std::string FullRepositoryName() const { return FullName(CurrentContext()); }

 protected:
  /// The current context's file, or else the context-free one.
  std::optional<std::string> LoadJson() const;
  /// Forgets the current context's records and the open transaction.
  void ResetEntities();
  /// Makes a change and saves it. A failure resets the records and becomes a `DataAccessException`.
  void Change(std::string_view operation, const std::type_info& type, const std::string& id,
              const std::function<void()>& change);
  [[noreturn]] void ThrowMissingFile() const;

 private:
  class JsonRepositoryTransaction;

  virtual void SaveCurrentContext() = 0;
  virtual void DropContext(const std::string& context) = 0;

  std::string FullName(const std::string& context) const;

  const IJsonSerializer& _serializer;
  JsonRepositoryConfig _config;
  std::shared_ptr<IJsonRepositoryFileHandler> _fileHandler;
  /// The open transaction watches this, and is finished once it is gone.
  std::shared_ptr<JsonRepositoryCore*> _currentTransaction;
};

}  // namespace Zendra::Commons::System
