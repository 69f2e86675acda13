/*
 * Runs changes, transactions and file names for a JSON repository, whatever its records are. While
 * a transaction is open, `Change` edits memory only and `Commit` writes the file; a rollback just
 * forgets the records in memory, so that the next use reads the last saved state. The repository
 * owns a small shared cell pointing to itself and the transaction watches it weakly: dropping the
 * cell finishes the transaction.
 */
#include "commons/repositories/json_repository_core.h"

#include <fmt/format.h>

#include <utility>

#include "commons/type_name.h"

namespace Zendra::Commons::System {

class JsonRepositoryCore::JsonRepositoryTransaction final : public IRepositoryTransaction {
 public:
  explicit JsonRepositoryTransaction(std::weak_ptr<JsonRepositoryCore*> repository)
      : _repository(std::move(repository)) {}
  // After a commit or a rollback the cell is gone, so this does nothing.
  ~JsonRepositoryTransaction() override { Rollback(); }

  void Commit() override {
    if (_isCommitted) return;
    JsonRepositoryCore* repository = OpenRepository();
    if (!repository) throw DataAccessException("Cannot commit a transaction that was rolled back.");
    try {
      repository->SaveCurrentContext();
    } catch (const std::exception&) {
      Rollback();
      throw DataAccessException("Cannot commit the transaction.", std::current_exception());
    }
    // Dropped only after the save, since `Rollback` needs the cell when the save fails.
    repository->_currentTransaction.reset();
    _isCommitted = true;
  }

  void Rollback() override {
    if (JsonRepositoryCore* repository = OpenRepository()) repository->ResetEntities();
  }

  Guid TransactionId() const override { return _id; }

 private:
  JsonRepositoryCore* OpenRepository() const {
    const auto repository = _repository.lock();
    return repository ? *repository : nullptr;
  }

  std::weak_ptr<JsonRepositoryCore*> _repository;
  Guid _id = Guid::NewGuid();
  bool _isCommitted = false;
};

JsonRepositoryCore::JsonRepositoryCore(const IJsonSerializer& serializer, JsonRepositoryConfig config,
                                       std::shared_ptr<IJsonRepositoryFileHandler> fileHandler)
    : _serializer(serializer), _config(std::move(config)), _fileHandler(std::move(fileHandler)) {
  if (!_fileHandler) _fileHandler = std::make_shared<JsonRepositoryFileHandler>(_config.RepositoryPath);
}

std::unique_ptr<IRepositoryTransaction> JsonRepositoryCore::BeginTransaction() {
  if (_currentTransaction) throw DataAccessException("Only one active transaction per thread is allowed.");
  // If the repository is destroyed first, the cell goes with it and the transaction finds nothing
  // to roll back.
  _currentTransaction = std::make_shared<JsonRepositoryCore*>(this);
  return std::make_unique<JsonRepositoryTransaction>(_currentTransaction);
}

void JsonRepositoryCore::Erase(const std::string& context) {
  // The file goes first: if that throws, the records stay in memory.
  _fileHandler->Delete(FullName(context));
  DropContext(context);
}

std::string JsonRepositoryCore::CurrentContext() const {
  return _config.ContextResolver ? _config.ContextResolver() : std::string();
}

std::string JsonRepositoryCore::RepositoryName() const {
  // `typeid` of the object gives its most derived class, so the default name follows the subclass,
  // not this base.
  return _config.RepositoryName ? *_config.RepositoryName : GetSafeName(typeid(*this));
}

std::optional<std::string> JsonRepositoryCore::LoadJson() const {
  auto text = _fileHandler->Read(FullRepositoryName());
  // With the name `Stats` and the context `a`, this tries `Stats.a` and then `Stats`. Saves go to
  // `Stats.a`, so the shared file stays as it was.
  return text || CurrentContext().empty() ? text : _fileHandler->Read(RepositoryName());
}

void JsonRepositoryCore::ResetEntities() {
  DropContext(CurrentContext());
  _currentTransaction.reset();
}

void JsonRepositoryCore::Change(std::string_view operation, const std::type_info& type, const std::string& id,
                                const std::function<void()>& change) {
  try {
    change();
    if (!_currentTransaction) SaveCurrentContext();
  } catch (const std::exception&) {
    // Inside a transaction this also ends it: its earlier changes are lost and a later `Commit`
    // throws.
    ResetEntities();
    const std::string idPart = id.empty() ? "" : fmt::format(" with id '{0}'", id);
    throw DataAccessException(fmt::format("Cannot {} {}{}.", operation, GetShortName(type), idPart),
                              std::current_exception());
  }
}

void JsonRepositoryCore::ThrowMissingFile() const {
  const auto path = _fileHandler->GetRepositoryFilePath(FullRepositoryName());
  throw FileNotFoundException(fmt::format("Can not find json repository {}.", path.string()));
}

std::string JsonRepositoryCore::FullName(const std::string& context) const {
  return context.empty() ? RepositoryName() : RepositoryName() + '.' + context;
}

}  // namespace Zendra::Commons::System
