#include "local_server/http/router.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "commons/text.h"

namespace Zendra::Vantorra::Server {

void Router::Add(std::string_view route, Handler handler) {
  _entries.push_back({Split(ReplaceAll(route, " ", "/"), '/'), std::move(handler)});
}

Answer Router::Route(const Request& request) const {
  const auto segments = Split(request.Method + '/' + request.Path, '/');
  for (const Entry& entry : _entries) {
    Call call{request};
    const auto matches = [&](const std::string& pattern, const std::string& segment) {
      if (pattern != "{}") return pattern == segment;
      call.Arguments.push_back(segment);
      return !segment.empty();
    };
    if (std::ranges::equal(entry.Segments, segments, matches)) return entry.Serve(call);
  }
  throw ItemNotFoundException(fmt::format("There is no endpoint {} '{}'.", request.Method, request.Path), "path");
}

}  // namespace Zendra::Vantorra::Server
