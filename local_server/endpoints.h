#pragma once

#include <functional>
#include <string_view>

#include "commons/json/json.h"
#include "local_server/content/asset_catalogue.h"
#include "local_server/http/router.h"

namespace Zendra::Vantorra::Server {

class Realm;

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

  /// Adds a route for players who are logged in. Each call is one transaction.
  template <class Handler>
  void Add(std::string_view route, Handler handler) {
    AddJson(route, [handler](const Call& call) { return ToJson(handler(call)); });
  }
  void AddJson(std::string_view route, std::function<Json(const Call&)> handler);

  Realm& _realm;
  Router _router;
};

}  // namespace Zendra::Vantorra::Server
