#pragma once

#include <exception>
#include <filesystem>
#include <map>
#include <string>

#include "commons/net/web_request.h"

namespace Zendra::Vantorra::Server {

struct Request {
  std::string Method;
  /// Decoded, and without the leading slash.
  std::string Path;
  std::map<std::string, std::string> Query;
  /// Empty when there is none.
  std::string BearerToken;
  std::string Body;
};

struct Answer {
  int Status = 200;
  std::string Body;
  std::string ContentType = MimeTypes::ApplicationJson;
  /// When set, the body is this file, sent a piece at a time rather than read whole into memory.
  std::filesystem::path File;
};

/// The status and the error record from which the client raises the same kind of error again.
Answer AnswerFor(const std::exception_ptr& error);
Answer AnswerFor(int failureStatus);

}  // namespace Zendra::Vantorra::Server
