#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "commons/errors.h"
#include "commons/guid.h"
#include "commons/json/json.h"
#include "local_server/http/message.h"

namespace Zendra::Vantorra::Server {

/// The longest text, in bytes, that a request may give anywhere in its path or body: an id, a name, a signature. The
/// game's own are at most 64, and a longer one is refused before anything is stored.
inline constexpr std::size_t MaxTextSize = 256;

/// An `ArgumentException` for a text above `MaxTextSize`.
void VerifyTextSize(std::string_view text, std::string_view parameter);

/// A request that has found its route.
struct Call {
  const Server::Request& Request;
  /// What stood in the path for each "{}" of the route.
  std::vector<std::string> Arguments;
  /// Set once the caller is known.
  Guid PlayerId;

  const std::string& Text(std::size_t index) const { return Arguments.at(index); }
  Guid Id(std::size_t index) const { return Guid::Parse(Text(index)); }

  template <class T>
  T Body() const {
    const Json json = ParseBody();
    try {
      return FromJson<T>(json);
    } catch (const JsonException& error) {
      // Only here is bad JSON the caller's fault.
      throw FormatException(error.what());
    }
  }

 private:
  /// Neither null nor holding a text above `MaxTextSize`.
  Json ParseBody() const;
};

class Router {
 public:
  using Handler = std::function<Answer(Call&)>;

  /// `route` is a method and a path, as in "GET player/teams/{}". Of two routes that match, the earlier one serves.
  void Add(std::string_view route, Handler handler);
  /// An unknown route is an `ItemNotFoundException`.
  Answer Route(const Request& request) const;

 private:
  struct Entry {
    std::vector<std::string> Segments;
    Handler Serve;
  };

  std::vector<Entry> _entries;
};

}  // namespace Zendra::Vantorra::Server
