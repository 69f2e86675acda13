#include <fmt/format.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "local_server/http/http_host.h"
#include "tests/local_server/server_fixture.h"
#include "tests/support/server/slow_peers.h"

namespace Zendra::Vantorra::Server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

std::string HealthRequest(int port) { return "GET /health HTTP/1.1\r\n" + HostField(port) + "\r\n"; }

using SlowPeersTest = ServerTest;

TEST_F(SlowPeersTest, TwoHundredOfThemNeverKeepAPlayerWaiting) {
  const SlowPeers peers(server.Direct().Port(), 200);
  // Its own client, whose time-out is short enough for a starved server to fail the test soon.
  JsonClient player({.BaseAddress = server.Address(), .Timeout = TimeSpan::FromSeconds(5)});
  for (int round = 0; round < 5; ++round) {
    const auto start = Clock::now();
    EXPECT_TRUE(player.IsHealthy());
    if (round == 0) {
      const auto login = player.Post<AuthResponse>("auth", Json{{"DeviceAccountId", server.DeviceId()}});
      player.SetAuthenticationHeader("Bearer", Deref(login).Bearer);
    }
    EXPECT_FALSE(Deref(player.Get<std::vector<PlayerResource>>("player/resources")).empty());
    EXPECT_EQ(Deref(player.Get<PlayerProfile>("player/profile")).Id, server.PlayerId());
    EXPECT_LT(Clock::now() - start, 3s) << "round " << round;
    std::this_thread::sleep_for(100ms);
  }
}

Answer Healthy(const Request&) { return {.Body = R"({"Status":"Healthy"})"}; }

TEST(HttpHost, ARequestMustArriveWholeWithinItsTimeHoweverItTrickles) {
  std::atomic<int> served = 0;
  HttpHost host(0, [&](const Request& request) { return ++served, Healthy(request); }, {.RequestTime = 500ms});
  const RawConnection peer(host.Port());
  const std::string request = HealthRequest(host.Port());
  const auto start = Clock::now();
  // Each byte comes well within the bound of the last, and the whole would take 4 s.
  std::jthread trickle([&](const std::stop_token& stop) {
    for (std::size_t next = 0; !stop.stop_requested() && next < request.size(); ++next) {
      if (!peer.Send(request.substr(next, 1))) return;
      std::this_thread::sleep_for(100ms);
    }
  });
  EXPECT_EQ(peer.ReadLine(), "");
  EXPECT_LT(Clock::now() - start, 3s);
  trickle.request_stop();
  trickle.join();
  EXPECT_EQ(served, 0);
}

TEST(HttpHost, AnAnswerThatIsNotTakenInTimeIsBrokenOff) {
  // Far more than the buffers of both ends hold.
  const std::string large(32 << 20, 'x');
  HttpHost host(0, [&](const Request&) { return Answer{.Body = large}; }, {.AnswerTime = 500ms});
  const RawConnection peer(host.Port());
  peer.Send(HealthRequest(host.Port()));
  std::this_thread::sleep_for(1500ms);
  EXPECT_LT(peer.ReadAll().size(), large.size());
}

TEST(HttpHost, PastItsLimitANewConnectionBreaksOffTheIdlest) {
  // Nothing but the fourth can make the server break one off.
  HttpHost host(0, Healthy, {.RequestTime = 1min, .Connections = 3});
  const RawConnection first(host.Port()), second(host.Port()), third(host.Port());
  for (const RawConnection* peer : {&first, &second, &third}) {
    peer->Send("GET /health HTTP/1.1\r\n" + HostField(host.Port()));
    std::this_thread::sleep_for(200ms);
  }
  // The first to come is no longer the idlest.
  first.Send("Accept: */*\r\n");
  std::this_thread::sleep_for(200ms);

  const RawConnection fourth(host.Port());
  fourth.Send(HealthRequest(host.Port()));
  EXPECT_THAT(fourth.ReadLine(), testing::HasSubstr("200"));
  ASSERT_TRUE(second.IsDone(2000));
  EXPECT_EQ(second.ReadLine(), "");
  for (const RawConnection* kept : {&first, &third}) {
    kept->Send("\r\n");
    EXPECT_THAT(kept->ReadLine(), testing::HasSubstr("200"));
  }
}

/// Holds each request of a kind until it is let go.
class HeldRequests {
 public:
  explicit HeldRequests(std::function<bool(const Request&)> isHeld =
                            [](const Request& request) { return request.Body.size() > LargeBodySize; })
      : _isHeld(std::move(isHeld)) {}

  Answer Serve(const Request& request) {
    if (_isHeld(request)) {
      std::unique_lock lock(_mutex);
      _most = std::max(_most, ++_held);
      _changed.notify_all();
      // Not for ever, so that a server that waits for them cannot hang the test.
      _changed.wait_for(lock, 10s, [&] { return _isLetGo; });
      --_held;
    }
    return Healthy(request);
  }

  /// Answers how many are held, once as many are or after a while.
  int AwaitHeld(int count) {
    std::unique_lock lock(_mutex);
    _changed.wait_for(lock, 5s, [&] { return _held == count; });
    return _held;
  }
  int Most() const {
    const std::lock_guard lock(_mutex);
    return _most;
  }
  void LetGo() {
    const std::lock_guard lock(_mutex);
    _isLetGo = true;
    _changed.notify_all();
  }

 private:
  const std::function<bool(const Request&)> _isHeld;
  mutable std::mutex _mutex;
  std::condition_variable _changed;
  int _held = 0, _most = 0;
  bool _isLetGo = false;
};

std::string Post(int port, std::size_t size, const std::string& headers = {}) {
  return fmt::format("POST /team HTTP/1.1\r\n{}{}Content-Length: {}\r\n\r\n", HostField(port), headers, size);
}

TEST(HttpHost, HandlersOfLargeBodiesCannotKeepTheOthersWaiting) {
  HeldRequests held;
  HttpHost host(0, [&](const Request& request) { return held.Serve(request); });
  const std::string body(LargeBodySize + 1, 'x');
  std::vector<std::unique_ptr<RawConnection>> large;
  for (int peer = 0; peer < 16; ++peer) {
    large.push_back(std::make_unique<RawConnection>(host.Port()));
    large.back()->Send(Post(host.Port(), body.size()) + body);
  }
  EXPECT_EQ(held.AwaitHeld(2), 2);
  for (int call = 0; call < 20; ++call) {
    const RawConnection other(host.Port());
    other.Send(Post(host.Port(), LargeBodySize) + body.substr(1));
    ASSERT_TRUE(other.IsDone(5000)) << call;
    EXPECT_THAT(other.ReadLine(), testing::HasSubstr("200"));
  }
  held.LetGo();
  for (const auto& peer : large) EXPECT_THAT(peer->ReadLine(), testing::HasSubstr("200"));
  EXPECT_EQ(held.Most(), 2);
}

TEST(HttpHost, NoCallerNorAnyNumberOfThemCanHoldEveryThread) {
  struct Flood {
    const char* Name;
    std::function<std::string(int peer)> Headers;
    int Held;
    /// Whether another player's call is still answered, or only those that need no store.
    bool IsPlayerAnswered;
  };
  const Flood floods[] = {
      {"one player's", [](int) { return "Authorization: Bearer flood\r\n"; }, 4, true},
      {"logins", [](int) { return ""; }, 4, true},
      {"a token each", [](int peer) { return fmt::format("Authorization: Bearer flood-{}\r\n", peer); }, 6, false},
  };
  for (const Flood& flood : floods) {
    HeldRequests held(
        [](const Request& request) { return request.BearerToken.starts_with("flood") || request.Path == "auth"; });
    HttpHost host(0, [&](const Request& request) { return held.Serve(request); });
    const auto post = [&](const std::string& headers) {
      return fmt::format("POST /{} HTTP/1.1\r\n{}{}Content-Length: 2\r\n\r\n{{}}", headers.empty() ? "auth" : "player",
                         HostField(host.Port()), headers);
    };
    std::vector<std::unique_ptr<RawConnection>> peers;
    for (int peer = 0; peer < 16; ++peer) {
      peers.push_back(std::make_unique<RawConnection>(host.Port()));
      peers.back()->Send(post(flood.Headers(peer)));
    }
    EXPECT_EQ(held.AwaitHeld(flood.Held), flood.Held) << flood.Name;
    std::vector<std::string> others = {HealthRequest(host.Port())};
    if (flood.IsPlayerAnswered) others.push_back(post("Authorization: Bearer other\r\n"));
    for (const std::string& other : others) {
      const RawConnection connection(host.Port());
      connection.Send(other);
      ASSERT_TRUE(connection.IsDone(5000)) << flood.Name << ' ' << other;
      EXPECT_THAT(connection.ReadLine(), testing::HasSubstr("200"));
    }
    held.LetGo();
    for (const auto& peer : peers) EXPECT_THAT(peer->ReadLine(), testing::HasSubstr("200"));
    EXPECT_EQ(held.Most(), flood.Held) << flood.Name;
  }
}

TEST(HttpHost, ALargeBodyIsReadOnlyWhenThereIsRoomForAllOfIt) {
  HeldRequests held;
  HttpHost host(0, [&](const Request& request) { return held.Serve(request); }, {.LargeBodies = 1 << 20});
  const std::string body(600'000, 'x'), head = Post(host.Port(), body.size(), "Expect: 100-continue\r\n");
  const RawConnection first(host.Port()), second(host.Port());
  first.Send(head);
  EXPECT_THAT(first.ReadLine(), testing::HasSubstr("100 Continue"));
  first.ReadLine();
  first.Send(body);
  EXPECT_EQ(held.AwaitHeld(1), 1);
  // The first holds its room until it is answered, so the second is not asked for its body.
  second.Send(head);
  EXPECT_FALSE(second.IsDone(500));
  // A small body needs no room.
  const RawConnection small(host.Port());
  small.Send(Post(host.Port(), 2) + "{}");
  EXPECT_THAT(small.ReadLine(), testing::HasSubstr("200"));

  held.LetGo();
  EXPECT_THAT(first.ReadLine(), testing::HasSubstr("200"));
  EXPECT_THAT(second.ReadLine(), testing::HasSubstr("100 Continue"));
  second.ReadLine();
  second.Send(body);
  EXPECT_THAT(second.ReadLine(), testing::HasSubstr("200"));
}

}  // namespace
}  // namespace Zendra::Vantorra::Server
