/*
 * Guards both ends of a server call: ids before they enter a path, and empty answers before they
 * reach a caller.
 */
#include "services/gateway/server_calls.h"

#include "commons/text.h"

namespace Zendra::Vantorra::Game {

std::string PathSegment(std::string_view id) {
  // URL encoding leaves dots as they are, so a dot segment would survive it and be resolved away:
  // `teams/..` would no longer name a team.
  if (id.empty() || id == "." || id == "..") throw ArgumentException(fmt::format("'{}' is not an id.", id), "id");
  return UrlEncodeSegment(id);
}

void ThrowEmptyAnswer(const WebRequest& request) {
  throw InvalidOperationException("The server gave an empty answer to " + request.Uri + '.');
}

}  // namespace Zendra::Vantorra::Game
