#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <type_traits>

#include "commons/json/json.h"
#include "local_server/content/asset_catalogue.h"
#include "local_server/http/router.h"

namespace Zendra::Vantorra::Server {

class Realm;

/// The most that a route takes in a body. Whatever is beyond them is refused before it is parsed: no real call comes
/// near them, and a body that holds more costs memory and time for nothing.
struct BodyBounds {
  /// Of lists and objects within each other.
  std::size_t Depth = 8;
  /// Every value counts, a list or an object as well as each one in it.
  std::size_t Values = 64;
  /// In any one list or object.
  std::size_t Items = 32;
};

/// Refuses, as an `ArgumentOutOfRangeException` naming the field, a body beyond the bounds, and malformed text as a
/// `FormatException`. It builds nothing, so it is cheap for any body.
void VerifyBodyBounds(std::string_view body, const BodyBounds& bounds);

/// The table of everything that the server answers.
class Endpoints {
 public:
  Endpoints(Realm& realm, AssetCatalogue& assets, bool withDebugEndpoints);
  Endpoints(const Endpoints&) = delete;

  Answer Serve(const Request& request) const { return _router.Route(request); }

 private:
  void AddOpenEndpoints(AssetCatalogue& assets);
  void AddPlayerEndpoints();
  void AddShopEndpoints();
  void AddDungeonEndpoints();
  void AddBlueprintEndpoints();
  void AddDebugEndpoints();

  /// What a call does in its transaction.
  using Work = std::function<Json(const Call&)>;

  /// Adds a route for players who are logged in. Each call is one transaction.
  template <class Handler>
  void Add(std::string_view route, Handler handler) {
    AddJson(route, [handler](const Call&) -> Work {
      return [handler](const Call& call) -> Json {
        if constexpr (std::is_same_v<std::invoke_result_t<Handler, const Call&>, Json>) {
          return handler(call);
        } else {
          return ToJson(handler(call));
        }
      };
    });
  }
  /// The same for a route that reads a body, which `handler` takes after the call. The body is checked and parsed
  /// before the transaction, so that however large it is, it keeps nobody else from the store.
  template <class Body, class Handler>
  void Add(std::string_view route, BodyBounds bounds, Handler handler) {
    AddJson(route, [handler, bounds](const Call& call) -> Work {
      VerifyBodyBounds(call.Request.Body, bounds);
      return [handler, body = call.Body<Body>()](const Call& call) { return ToJson(handler(call, body)); };
    });
  }
  /// `read` takes what it needs of the request, outside the transaction, and hands on the work to do within it.
  void AddJson(std::string_view route, std::function<Work(const Call&)> read);

  Realm& _realm;
  Router _router;
};

}  // namespace Zendra::Vantorra::Server
