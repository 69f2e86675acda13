/*
 * Brings the player online at start-up. InitializeAsync first waits until the cloud address
 * answers, then tries to log in a limited number of times, publishing loading messages on the way.
 * A failed attempt is logged and tried again, but a ForbiddenException sends the player to the
 * marketplace and then ends the initialisation with that exception. The refresh token and the
 * elapsed time are stored only on success.
 */
#include "services/gateway/auth_service.h"

#include <random>

#include "commons/net/http_client.h"
#include "foundation/core/application.h"
#include "foundation/core/log.h"
#include "foundation/messaging/messages.h"
#include "foundation/messaging/messenger_service.h"
#include "foundation/ui/dialogs/generic_dialog_handlers.h"
#include "platform/tasks/waits.h"
#include "platform/tasks/workers.h"
#include "services/cloud/telvane_settings.h"
#include "services/gateway/api_gateway_client.h"

namespace Zendra::Vantorra::Game {
namespace {

using namespace std::chrono_literals;

class UpdateRequiredDialogHandler final : public GenericDialogHandlerBase {
  std::string DialogText() const override { return "There is a new app version available."; }
  std::string ButtonText() const override { return "Update"; }
  std::string ButtonValue() const override { return "GenericDialog.Button.GoToMarketplace"; }
};

// The dialog lives in the coroutine's frame, so it exists until ShowAsync ends. The redirect
// follows without looking at any result of the dialog.
Task<> RedirectPlayerToMarketplace() {
  UpdateRequiredDialogHandler dialog;
  co_await dialog.ShowAsync();
  MarketplaceRedirector::Redirect();
}

/// It spreads the logins of many clients; despite its name the bound hardly grows.
Task<> ExponentialBackoffDelay(int retryCount) {
  std::minstd_rand random(static_cast<std::uint32_t>(SystemClock::UtcNow().Ticks()));
  // The ^ is a bitwise XOR: for retry counts 0, 1 and 2 it gives 2000, 2001 and 2002, so the
  // longest waits are 1999, 2000 and 2001 milliseconds.
  return RealDelay(std::chrono::milliseconds(std::uniform_int_distribution(0, (retryCount ^ 2000) - 1)(random)));
}

}  // namespace

Task<> AuthService::InitializeAsync() {
  const double start = Time().Real;
  co_await CheckForNetwork();
  if (!co_await ConnectToBackend()) {
    SetLoadingMessage("Failed to connect. Try again later...");
    for (;;) co_await RealDelay(10s);
  }
  // Real is in seconds, so 2.5 becomes 2500. The time includes the waits for the network and
  // before each attempt.
  _authElapsedMilliseconds = static_cast<std::int64_t>((Time().Real - start) * 1000);
}

Task<> AuthService::CheckForNetwork() {
  SetLoadingMessage("Connecting...");
  // This loop has no limit, unlike the login, which stops after MaxRetries attempts.
  while (!co_await IsTelvaneReachable()) {
    SetLoadingMessage("Unable to connect. Retrying...");
    co_await RealDelay(1s);
  }
}

Task<bool> AuthService::IsTelvaneReachable() {
  const auto probe = RequestBuilder::Get(TelvaneSettingsLoader::Load()->TelvaneUrl);
  try {
    // An unsuccessful status counts as unreachable, just as an exception does.
    co_return co_await RunOnWorker([this, probe] { return _httpClient.Send(probe).IsSuccessStatusCode(); });
  } catch (const std::exception& error) {
    Log::Instance().Error(error);
    co_return false;
  }
}

Task<bool> AuthService::ConnectToBackend() {
  bool isLoggedIn = false;
  // The count rises after each finished attempt, the successful one included, so a login that
  // works first time leaves it at 1.
  for (_authRetryCount = 0; !isLoggedIn && _authRetryCount < MaxRetries; ++_authRetryCount) {
    SetLoadingMessage("Authenticating...");
    co_await ExponentialBackoffDelay(_authRetryCount);
    isLoggedIn = co_await Authenticate(_authRetryCount);
  }
  co_return isLoggedIn;
}

Task<bool> AuthService::Authenticate(int retryCount) {
  // C++ forbids co_await inside a catch block, so the refusal is kept here and the dialog is shown
  // after the handlers.
  std::exception_ptr refusal;
  try {
    _refreshToken = co_await _apiGatewayClient.AuthAsync();
    co_return true;
  } catch (const ForbiddenException&) {
    refusal = std::current_exception();
  } catch (const std::exception& error) {
    Log::Instance().Error(fmt::format("Authentication failed (retryCount = {})", retryCount), error);
    co_return false;
  }
  co_await RedirectPlayerToMarketplace();
  // Rethrown rather than turned into false, which would let ConnectToBackend start another
  // attempt.
  std::rethrow_exception(refusal);
}

void AuthService::SetLoadingMessage(std::string text) {
  _messengerService.Publish(LoadingEventMessage(std::move(text)));
}

}  // namespace Zendra::Vantorra::Game
