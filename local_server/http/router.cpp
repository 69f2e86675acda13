/*
 * Matches a request against the added routes by comparing segments, with the method as the first
 * one, and serves it with the first entry that fits. Path arguments and the texts of a parsed body
 * are held to one size limit, and failures leave as exceptions, which `Run` turns into answers.
 */
#include "local_server/http/router.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "commons/text.h"

namespace Zendra::Vantorra::Server {

void VerifyTextSize(std::string_view text, std::string_view parameter) {
  if (text.size() > MaxTextSize) {
    throw ArgumentException(fmt::format("A text of '{}' is longer than {} bytes.", parameter, MaxTextSize),
                            std::string(parameter));
  }
}

Json Call::ParseBody() const {
  Json json;
  try {
    json = ParseJson(Request.Body);
  } catch (const JsonException& error) {
    throw FormatException(error.what());
  }
  // The body "null" parses without error, so it is turned away here.
  if (json.is_null()) throw ArgumentNullException("body");
  // Without recursion, as a body may nest deeply. Each text is named by the field that holds it.
  std::vector<std::pair<const Json*, std::string_view>> unseen{{&json, "body"}};
  while (!unseen.empty()) {
    // The pair is copied out, since `pop_back` destroys the element.
    const auto [value, name] = unseen.back();
    unseen.pop_back();
    if (value->is_string()) VerifyTextSize(value->get_ref<const std::string&>(), name);
    if (value->is_array()) {
      // Items take their array's name: in {"tags": ["a"]}, "a" is checked as "tags".
      for (const Json& item : *value) unseen.emplace_back(&item, name);
    }
    if (value->is_object()) {
      for (const auto& [key, item] : value->get_ref<const Json::object_t&>()) {
        // An overlong key is reported under "body", so the message does not repeat it.
        VerifyTextSize(key, "body");
        unseen.emplace_back(&item, key);
      }
    }
  }
  return json;
}

void Router::Add(std::string_view route, Handler handler) {
  // "GET items/{}" becomes the segments "GET", "items" and "{}".
  _entries.push_back({Split(ReplaceAll(route, " ", "/"), '/'), std::move(handler)});
}

Answer Router::Route(const Request& request) const {
  const auto segments = Split(request.Method + '/' + request.Path, '/');
  for (const Entry& entry : _entries) {
    // Made anew for each entry, so arguments captured by a failed match do not reach the next.
    Call call{request};
    const auto matches = [&](const std::string& pattern, const std::string& segment) {
      if (pattern != "{}") return pattern == segment;
      call.Arguments.push_back(segment);
      return !segment.empty();
    };
    if (std::ranges::equal(entry.Segments, segments, matches)) {
      for (const std::string& argument : call.Arguments) VerifyTextSize(argument, "path");
      return entry.Serve(call);
    }
  }
  // A known path with another method ends here too, and is answered with 404.
  throw ItemNotFoundException(fmt::format("There is no endpoint {} '{}'.", request.Method, request.Path), "path");
}

}  // namespace Zendra::Vantorra::Server
