/*
 * Maps a repository's name to a `.json` file in one folder, and writes, reads or deletes that
 * file; all three go through the same name check.
 */
#include "commons/repositories/json_repository_files.h"

#include "commons/errors.h"
#include "commons/system/adapters.h"
#include "commons/system/files.h"

namespace Zendra::Commons::System {

JsonRepositoryFileHandler::JsonRepositoryFileHandler(const std::optional<std::filesystem::path>& repositoryPath)
    : _repositoryPath(repositoryPath ? *repositoryPath : DirectoryAdapter::Current().GetBasePath() / "blueprints") {}

void JsonRepositoryFileHandler::Write(const std::string& name, std::string_view json) {
  WriteFileAtomically(GetRepositoryFilePath(name), json);
}

std::optional<std::string> JsonRepositoryFileHandler::Read(const std::string& name) {
  return TryReadFile(GetRepositoryFilePath(name));
}

void JsonRepositoryFileHandler::Delete(const std::string& name) {
  // Removing a file that does not exist is no error here.
  std::filesystem::remove(GetRepositoryFilePath(name));
}

std::filesystem::path JsonRepositoryFileHandler::GetRepositoryFilePath(const std::string& name) const {
  const std::string fileName = name + ".json";
  // A name can hold a context from the resolver, and a folder separator in it could lead out of
  // the folder.
  if (!IsPlainFileName(fileName)) {
    throw ArgumentException("The name of a repository or context cannot hold a folder separator or NUL.", "name");
  }
  return _repositoryPath / fileName;
}

}  // namespace Zendra::Commons::System
