/*
 * Turns a failed answer into the exception that it stands for, and hashes requests.
 * `EnsureSuccess` goes by the status first and then by the error that `ReadError` finds in the
 * body.
 */
#include "commons/net/web_request.h"

#include "commons/errors.h"
#include "commons/hashing.h"

namespace Zendra::Commons::System {
namespace {

ErrorResponse ReadError(const HttpResponseMessage& response) {
  try {
    ErrorResponse error{.Status = response.ReasonPhrase};
    ReadJson(ParseJson(response.Content), error);
    return error;
  } catch (const JsonException&) {
    // A new record, free of anything half read. A 502 with an HTML page then has the message "Bad
    // Gateway", from its status line.
    return {.StatusCode = response.StatusCode, .Status = response.ReasonPhrase};
  }
}

}  // namespace

int WebRequest::GetHashCode() const {
  // The content type is left out: requests that differ only there share a hash, and equality tells
  // them apart.
  auto hash = HashCodeGenerator::Hash(Uri).And(Method).And(Content ? Content->Bytes : std::string());
  for (const auto& [name, value] : Headers) hash = hash.And(name).And(value);
  return hash.GetHashCode();
}

void EnsureSuccess(const HttpResponseMessage& response) {
  if (response.IsSuccessStatusCode()) return;
  if (response.StatusCode == 401) throw UnauthorizedAccessException();

  const ErrorResponse error = ReadError(response);
  const std::string message = error.GetMessage(), parameter = error.Parameter.value_or("");
  if (response.StatusCode == 403) throw ForbiddenException(message);
  // Past this line only 400 and 404 remain, so a 500 that names "FormatException" is still a
  // `ServerException`.
  if (response.StatusCode != 400 && response.StatusCode != 404) throw ServerException(message);
  // The two argument exceptions take the message and the parameter in opposite order.
  if (error.Exception == "ArgumentNullException") throw ArgumentNullException(parameter, message);
  if (error.Exception == "ArgumentException") throw ArgumentException(message, parameter);
  if (error.Exception == "FormatException") throw FormatException(message);
  throw InvalidOperationException(message);
}

}  // namespace Zendra::Commons::System
