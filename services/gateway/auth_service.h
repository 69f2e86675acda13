#pragma once

#include <cstdint>
#include <string>

#include "foundation/namespaces.h"
#include "platform/tasks/task.h"

namespace Zendra::Commons::System {
class IHttpClient;
}

namespace Zendra::Vantorra::Game {

class ApiGatewayClient;
class IMessengerService;

/// Waits for the network and logs in, once per run, telling the loading screen how it goes.
class AuthService {
 public:
  static constexpr int MaxRetries = 3;

  AuthService(ApiGatewayClient& apiGatewayClient, IHttpClient& httpClient, IMessengerService& messengerService)
      : _apiGatewayClient(apiGatewayClient), _httpClient(httpClient), _messengerService(messengerService) {}
  virtual ~AuthService() = default;

  /// Fails with `ForbiddenException` when the server refuses this version, and never ends when every attempt fails.
  Task<> InitializeAsync();

  virtual const std::string& RefreshToken() const { return _refreshToken; }
  virtual std::int64_t AuthElapsedMilliseconds() const { return _authElapsedMilliseconds; }
  virtual int AuthRetryCount() const { return _authRetryCount; }

 private:
  Task<> CheckForNetwork();
  Task<bool> IsTelvaneReachable();
  Task<bool> ConnectToBackend();
  Task<bool> Authenticate(int retryCount);
  void SetLoadingMessage(std::string text);

  ApiGatewayClient& _apiGatewayClient;
  IHttpClient& _httpClient;
  IMessengerService& _messengerService;
  std::string _refreshToken;
  std::int64_t _authElapsedMilliseconds = 0;
  int _authRetryCount = 0;
};

}  // namespace Zendra::Vantorra::Game
