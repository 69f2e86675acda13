#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "commons/health_check.h"
#include "commons/json/json.h"
#include "commons/net/web_request.h"

namespace Zendra::Commons::System {

/// Hears the bytes received so far and in all (0 while unknown), on the thread that downloads. It may throw to give up.
using DownloadProgress = std::function<void(std::int64_t received, std::int64_t total)>;
/// Takes a download's bytes as they come, on the thread that downloads. It may throw to give up.
using DownloadSink = std::function<void(std::string_view bytes)>;

/// The JSON client of one server. Every call blocks, and any number of threads may call at once; to wait without
/// blocking, call from a worker. A request is never sent twice. One that gets no whole answer fails with an
/// `HttpRequestException` or a `TimeoutException`.
class IHttpClient : public IHealthCheckService {
 public:
  /// The answer, whatever its status.
  virtual HttpResponseMessage Send(const WebRequest& request) = 0;

  /// A failed answer raises its error. Status 204 and the body "null" give none.
  template <class T>
  std::optional<T> Send(const WebRequest& request) {
    HttpResponseMessage response = Send(request);
    EnsureSuccess(response);
    if (response.StatusCode == 204) return std::nullopt;
    if constexpr (std::is_same_v<T, std::vector<std::uint8_t>>) {
      return T(response.Content.begin(), response.Content.end());
    } else {
      auto result = FromJsonText<std::optional<T>>(response.Content);
      if constexpr (std::is_base_of_v<IResponse, T>) {
        if (result) result->HttpResponseMessage = std::move(response);
      }
      return result;
    }
  }

  template <class T>
  std::optional<T> Get(std::string uri) {
    return Send<T>(RequestBuilder::Get(std::move(uri)));
  }
  template <class T, class Content = std::nullopt_t>
  std::optional<T> Post(std::string uri, const Content& content = std::nullopt) {
    return Send<T>(RequestBuilder::Post(std::move(uri), content));
  }
  template <class T, class Content = std::nullopt_t>
  std::optional<T> Put(std::string uri, const Content& content = std::nullopt) {
    return Send<T>(RequestBuilder::Put(std::move(uri), content));
  }
  template <class T>
  std::optional<T> Delete(std::string uri) {
    return Send<T>(RequestBuilder::Delete(std::move(uri)));
  }

  /// Hands a file's bytes to `receive` as they come, so that a large file never sits whole in memory. A failed answer
  /// raises its error, and none of it is received. What `receive` or `progress` throws ends the download and comes
  /// out of here. The time-out limits a standstill, not the whole transfer.
  virtual void Download(const std::string& uri, const DownloadSink& receive,
                        const DownloadProgress& progress = nullptr) = 0;

  /// Goes with every later request to the base address's scheme, host and port, and with no other.
  virtual void SetAuthenticationHeader(const std::string& scheme, const std::string& credentials) = 0;
  virtual void AddDefaultRequestHeader(const std::string& name, const std::vector<std::string>& values) = 0;

  /// For shutting down: the calls in flight and all later ones fail at once with `OperationCanceledException`.
  virtual void Abort() = 0;
};

}  // namespace Zendra::Commons::System
