#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commons/net/http_client.h"
#include "foundation/namespaces.h"

namespace Zendra::Vantorra::Game {

/// Stands for a server that cannot be trusted: it passes every call on, and lets a test rewrite the answers.
class ForgingClient final : public IHttpClient {
 public:
  explicit ForgingClient(std::unique_ptr<IHttpClient> real) : _real(std::move(real)) {}

  HttpResponseMessage Send(const WebRequest& request) override {
    HttpResponseMessage response = _real->Send(request);
    if (Forge) {
      Json answer = ParseJson(response.Content);
      Forge(answer);
      response.Content = DumpJson(answer);
    }
    return response;
  }

  void Download(const std::string& uri, const DownloadSink& receive, const DownloadProgress& progress) override {
    _real->Download(uri, receive, progress);
  }
  void SetAuthenticationHeader(const std::string& scheme, const std::string& credentials) override {
    _real->SetAuthenticationHeader(scheme, credentials);
  }
  void AddDefaultRequestHeader(const std::string& name, const std::vector<std::string>& values) override {
    _real->AddDefaultRequestHeader(name, values);
  }
  void Abort() override { _real->Abort(); }
  bool IsHealthy() override { return _real->IsHealthy(); }

  /// Change it only while no call is under way.
  std::function<void(Json& answer)> Forge;

 private:
  std::unique_ptr<IHttpClient> _real;
};

}  // namespace Zendra::Vantorra::Game
