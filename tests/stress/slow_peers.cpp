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
  std::vector<double> Milliseconds;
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

}  // namespace

void TrySlowPeers(const Options& options) {
  Server::TestServer server;
  const std::string device = server.DeviceId();
  Call calls[] = {
      {"health", [](JsonClient& client) { EXPECT_TRUE(client.IsHealthy()); }},
      {"auth",
       [&](JsonClient& client) {
         const auto login = client.Post<AuthResponse>("auth", Json{{"DeviceAccountId", device}});
         client.SetAuthenticationHeader("Bearer", Deref(login).Bearer);
       }},
      {"player/profile", [](JsonClient& client) { client.Get<PlayerProfile>("player/profile"); }},
      {"player/resources", [](JsonClient& client) { client.Get<std::vector<PlayerResource>>("player/resources"); }},
      {"player/teams", [](JsonClient& client) { client.Get<std::vector<PlayerTeam>>("player/teams"); }},
  };
  JsonClient player({.BaseAddress = server.Direct().Address(), .Timeout = TimeSpan::FromSeconds(5)});
  calls[1].Make(player);

  const Server::SlowPeers peers(server.Direct().Port(), options.Count);
  fmt::print("{} slow peers for {} s; load average {}\n", options.Count, Duration / 1s, LoadAverage());
  for (const auto end = Clock::now() + Duration; Clock::now() < end; std::this_thread::sleep_for(20ms)) {
    for (Call& call : calls) {
      const auto start = Clock::now();
      call.Make(player);
      call.Milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
  }
  fmt::print("{:<18}{:>7}{:>9}{:>9}{:>9}{:>7}  (ms)\n", "", "calls", "median", "99%", "most", ">100");
  for (const Call& call : calls) {
    const auto& times = call.Milliseconds;
    const double most = std::ranges::max(times);
    fmt::print("{:<18}{:>7}{:>9.2f}{:>9.2f}{:>9.2f}{:>7}\n", call.Name, times.size(), Percentile(times, 0.5),
               Percentile(times, 0.99), most,
               std::ranges::count_if(times, [](double time) { return time > MostMilliseconds; }));
    EXPECT_LE(most, MostMilliseconds) << call.Name;
  }
  fmt::print("{} slow connections were broken off or answered and opened again; load average {}\n", peers.Replaced(),
             LoadAverage());
}

}  // namespace Zendra::Vantorra::Game::Stress
