#include "tests/support/server/slow_peers.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include "commons/guards.h"
#include "tests/stress/trials.h"
#include "tests/support/server/test_server.h"

namespace Zendra::Vantorra::Game::Stress {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Long enough that every kind of slow peer is broken off and replaced several times.
constexpr auto Duration = 40s;
constexpr double MostMilliseconds = 100;

struct Call {
  const char* Name;
  std::function<void(JsonClient&)> Make;
  /// A change waits for the disk, which is slow at times whatever the peers do; it is timed, but not held to the bound.
  bool Changes = false;
  std::vector<double> Milliseconds{};
};

double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

std::string LoadAverage() {
  std::string load;
  std::getline(std::ifstream("/proc/loadavg"), load);
  return load.substr(0, load.find(' ', load.find(' ', load.find(' ') + 1) + 1));
}

/// Makes the calls in turn for so long, and prints how long each took. Answers the longest of those that must be quick.
double Time(std::vector<Call> calls, JsonClient& player, std::chrono::seconds duration) {
  for (const auto end = Clock::now() + duration; Clock::now() < end; std::this_thread::sleep_for(20ms)) {
    for (Call& call : calls) {
      const auto start = Clock::now();
      call.Make(player);
      call.Milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
  }
  fmt::print("{:<18}{:>7}{:>9}{:>9}{:>9}{:>7}  (ms; load average {})\n", "", "calls", "median", "99%", "most", ">100",
             LoadAverage());
  double longest = 0;
  for (const Call& call : calls) {
    const auto& times = call.Milliseconds;
    const double most = std::ranges::max(times);
    fmt::print("{:<18}{:>7}{:>9.2f}{:>9.2f}{:>9.2f}{:>7}{}\n", call.Name, times.size(), Percentile(times, 0.5),
               Percentile(times, 0.99), most,
               std::ranges::count_if(times, [](double time) { return time > MostMilliseconds; }),
               call.Changes ? "  (a change)" : "");
    if (!call.Changes) longest = std::max(longest, most);
  }
  return longest;
}

}  // namespace

void TrySlowPeers(const Options& options) {
  Server::TestServer server;
  const std::string device = server.DeviceId();
  const auto logIn = [&](JsonClient& client) {
    const auto login = client.Post<AuthResponse>("auth", Json{{"DeviceAccountId", device}});
    client.SetAuthenticationHeader("Bearer", Deref(login).Bearer);
  };
  const std::vector<Call> calls = {
      {"health", [](JsonClient& client) { EXPECT_TRUE(client.IsHealthy()); }},
      {"player/profile", [](JsonClient& client) { client.Get<PlayerProfile>("player/profile"); }},
      {"player/resources", [](JsonClient& client) { client.Get<std::vector<PlayerResource>>("player/resources"); }},
      {"player/teams", [](JsonClient& client) { client.Get<std::vector<PlayerTeam>>("player/teams"); }},
      {"auth", logIn, true},
  };
  JsonClient player({.BaseAddress = server.Direct().Address(), .Timeout = TimeSpan::FromSeconds(5)});
  logIn(player);

  fmt::print("Alone for 10 s:\n");
  Time(calls, player, 10s);
  const Server::SlowPeers peers(server.Direct().Port(), options.Count);
  fmt::print("With {} slow peers for {} s:\n", options.Count, Duration / 1s);
  EXPECT_LE(Time(calls, player, Duration), MostMilliseconds);
  fmt::print("{} slow connections were broken off or answered, and opened again\n", peers.Replaced());
}

}  // namespace Zendra::Vantorra::Game::Stress
