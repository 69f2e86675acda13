#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "commons/guards.h"
#include "tests/support/server/test_server.h"

namespace Zendra::Vantorra::Server {

inline constexpr const char* Gold = "currency_soft";
inline constexpr const char* Gems = "currency_hard";
inline constexpr const char* Energy = "energy_campaign";

/// A server whose clock stands still at noon, and a new player who is logged in.
class ServerTest : public testing::Test {
 protected:
  struct StoppedClock {
    StoppedClock() {
      SystemClock::Replace([] { return DateTime(2030, 1, 1, 12); });
    }
    ~StoppedClock() { SystemClock::Reset(); }
  };

  template <class T>
  T Get(const std::string& path) {
    return Deref(client->Get<T>(path));
  }
  template <class T, class Body = std::nullopt_t>
  T Post(const std::string& path, const Body& body = std::nullopt) {
    return Deref(client->Post<T>(path, body));
  }
  template <class T>
  T Config() {
    return FromJson<T>(Get<Json>(std::string("configs/") + T::ConfigKey).at("Value"));
  }

  int StatusOf(const WebRequest& request) { return client->Send(request).StatusCode; }
  int StatusOf(const std::string& path) { return StatusOf(RequestBuilder::Get(path)); }

  /// All that the player can see of their own data.
  std::string Snapshot() {
    std::string text;
    for (const char* path :
         {"player/profile", "player/resources", "player/combatants", "player/teams", "dungeons/finished"}) {
      text += Get<Json>(path).dump();
    }
    return text;
  }

  StoppedClock clock;
  TestServer server;
  std::unique_ptr<JsonClient> client = server.LogIn();
};

}  // namespace Zendra::Vantorra::Server
