/*
 * Turns failures into answers whose body is a JSON error record. An exception is mapped to a
 * status, a kind, a message and sometimes a parameter, while a bare status yields a record with
 * only its title. Both paths end in the same helper, so their records share one shape.
 */
#include "local_server/http/message.h"

#include <utility>

#include "commons/errors.h"
#include "commons/json/json.h"

namespace Zendra::Vantorra::Server {
namespace {

const char* StatusText(int status) {
  switch (status) {
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 413: return "Payload Too Large";
    case 414: return "URI Too Long";
    case 421: return "Misdirected Request";
    case 431: return "Request Header Fields Too Large";
    // A status not listed gets the title of its class: 400 gives "Bad Request", 500 "Internal
    // Server Error".
    default: return status < 500 ? "Bad Request" : "Internal Server Error";
  }
}

std::optional<std::string> AbsentIfEmpty(std::string text) {
  return text.empty() ? std::nullopt : std::optional(std::move(text));
}

Answer Failure(int status, std::string kind = {}, std::string message = {}, std::string parameter = {}) {
  return {status, ToJsonText(ErrorResponse{status, StatusText(status), AbsentIfEmpty(std::move(kind)),
                                           AbsentIfEmpty(std::move(message)), AbsentIfEmpty(std::move(parameter))})};
}

}  // namespace

// `error` must hold an exception, as rethrowing a null pointer is undefined. The first clause that
// fits wins, so a derived type must stay above its base. What is thrown while the record is made
// leaves this function, and `Run` then answers with a bare 500.
Answer AnswerFor(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const ItemNotFoundException& e) {
    return Failure(404, "ArgumentException", e.what(), e.ParamName());
  } catch (const ArgumentNullException& e) {
    return Failure(400, "ArgumentNullException", e.what(), e.ParamName());
  } catch (const ArgumentException& e) {
    return Failure(400, "ArgumentException", e.what(), e.ParamName());
  } catch (const FormatException& e) {
    return Failure(400, "FormatException", e.what());
  } catch (const InvalidOperationException& e) {
    return Failure(400, "InvalidOperationException", e.what());
  } catch (const UnauthorizedAccessException&) {
    return Failure(401);
  } catch (const ForbiddenException& e) {
    return Failure(403, "ForbiddenException", e.what());
  } catch (...) {
    return Failure(500, {}, MessageOf(error));
  }
}

Answer AnswerFor(int failureStatus) { return Failure(failureStatus); }

}  // namespace Zendra::Vantorra::Server
