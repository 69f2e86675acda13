#pragma once

#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "commons/collections/dictionary.h"
#include "commons/date_time.h"
#include "commons/net/http_client.h"

namespace Zendra::Commons::System {

struct JsonClientOptions {
  /// An absolute http or https address; anything else is a `FormatException`.
  std::string BaseAddress;
  TimeSpan Timeout = TimeSpan::FromSeconds(100);
  std::string HealthCheckPath = "/health";
};

/// The HTTP client that goes to the network. It checks certificates.
class JsonClient final : public IHttpClient {
 public:
  explicit JsonClient(JsonClientOptions options);

  /// Loads the library that requests go through, which the first client would otherwise wait for: a thread that has
  /// nothing better to do may. Throws an `IOException` where it cannot.
  static void Prepare();

  const JsonClientOptions& Options() const { return _options; }

  using IHttpClient::Send;
  HttpResponseMessage Send(const WebRequest& request) override;
  void Download(const std::string& uri, const DownloadSink& receive,
                const DownloadProgress& progress = nullptr) override;
  void SetAuthenticationHeader(const std::string& scheme, const std::string& credentials) override;
  void AddDefaultRequestHeader(const std::string& name, const std::vector<std::string>& values) override;
  void Abort() override;
  /// A server that cannot be reached is an error, not false.
  bool IsHealthy() override;

 private:
  class Transfer;

  std::vector<std::string> HeaderLines(const WebRequest& request, bool isOwnServer);

  const JsonClientOptions _options;
  std::mutex _mutex;
  /// Whole lines, by the header's name in lower case.
  Dictionary<std::string, std::string> _defaultHeaders;
  std::set<Transfer*> _transfers;
  bool _isAborted = false;
};

}  // namespace Zendra::Commons::System
