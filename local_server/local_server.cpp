/*
 * Builds the realm, the assets, the endpoints and the HTTP host as one bundle, and sends every
 * request down one path, whether it came over a socket or was handed in as bytes. The endpoints
 * answer it, and a standard exception they throw is turned into an answer. Work given to
 * `Transact` skips the endpoints and reaches the realm directly.
 */
#include "local_server/local_server.h"

#include <fmt/format.h>

#include <utility>

#include "commons/guards.h"
#include "commons/system/files.h"
#include "local_server/endpoints.h"
#include "local_server/http/http_host.h"
#include "local_server/http/request_reader.h"
#include "local_server/realm.h"

namespace Zendra::Vantorra::Server {

std::filesystem::path DefaultContentFolder() { return ExecutableFolder().parent_path() / "content" / "server"; }

struct LocalServer::Parts {
  // Comes first because the members below are initialised from it.
  const LocalServerOptions Options;
  Server::Realm Realm{Options.ContentFolder / "records", SaveFile(Options.DataFolder), Options.Clock, *Options.Seeds};
  AssetCatalogue Assets{Options.ContentFolder / "assets"};
  Server::Endpoints Endpoints{Realm, Assets, Options.DebugEndpoints};
  // Last, so that it is the first to go.
  HttpHost Host{Options.Port, [this](const Request& request) { return Serve(request); }};

  Answer Serve(const Request& request) const {
    try {
      return Endpoints.Serve(request);
    } catch (const std::exception& error) {
      // `std::current_exception` has something to give only inside a handler. A 404 goes back
      // silently, while a 500 is also told to `OnError`.
      Answer answer = AnswerFor(std::current_exception());
      if (answer.Status >= 500 && Options.OnError) {
        Options.OnError(fmt::format("{} {:?} failed: {}", request.Method, request.Path, error.what()));
      }
      return answer;
    }
  }
};

std::filesystem::path SaveFile(const std::filesystem::path& dataFolder) { return dataFolder / "server.db"; }

LocalServer::LocalServer(LocalServerOptions options) {
  // Checked before anything is built, as an empty folder would put "server.db" in the working
  // directory.
  VerifyNotEmpty(options.DataFolder.string(), "DataFolder");
  _parts = std::make_unique<Parts>(std::move(options));
}

LocalServer::~LocalServer() = default;

// Asks the host for the port, since the one in the options may be 0.
std::string LocalServer::Address() const { return fmt::format("http://127.0.0.1:{}", Port()); }

int LocalServer::Port() const { return _parts->Host.Port(); }

void LocalServer::Stop() { _parts->Host.Stop(); }

std::optional<Answer> LocalServer::AnswerBytes(std::string_view bytes) const {
  return Server::AnswerBytes(bytes, Port(), [this](const Request& request) { return _parts->Serve(request); });
}

void LocalServer::Transact(const std::function<void(Realm&)>& work) {
  _parts->Realm.Transact([&] { work(_parts->Realm); });
}

}  // namespace Zendra::Vantorra::Server
