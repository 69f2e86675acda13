#include "tests/support/server/slow_peers.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#include "combat_engine/hybrid/combat_action.h"
#include "commons/collections/lists.h"
#include "commons/guards.h"
#include "commons/system/files.h"
#include "commons/text.h"
#include "local_server/battles.h"
#include "tests/stress/process.h"
#include "tests/stress/trials.h"
#include "tests/support/server/raw_connection.h"
#include "tests/support/server/test_server.h"

namespace Zendra::Vantorra::Game::Stress {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Long enough that every kind of slow peer is broken off and replaced several times.
constexpr auto Duration = 40s;
constexpr double MostMilliseconds = 100;
constexpr auto HeavyDuration = 30s;
/// At the 99th percentile, while heavy bodies come.
constexpr double HealthMilliseconds = 100, OthersMilliseconds = 250;
constexpr double MostMegabytes = 160;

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

/// Makes the calls in turn for so long, and prints how long each took.
std::vector<Call> Time(std::vector<Call> calls, JsonClient& player, std::chrono::seconds duration) {
  for (const auto end = Clock::now() + duration; Clock::now() < end; std::this_thread::sleep_for(20ms)) {
    for (Call& call : calls) {
      const auto start = Clock::now();
      call.Make(player);
      call.Milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
  }
  fmt::print("{:<18}{:>7}{:>9}{:>9}{:>9}{:>7}  (ms; load average {})\n", "", "calls", "median", "99%", "most", ">100",
             LoadAverage());
  for (const Call& call : calls) {
    const auto& times = call.Milliseconds;
    fmt::print("{:<18}{:>7}{:>9.2f}{:>9.2f}{:>9.2f}{:>7}{}\n", call.Name, times.size(), Percentile(times, 0.5),
               Percentile(times, 0.99), std::ranges::max(times),
               std::ranges::count_if(times, [](double time) { return time > MostMilliseconds; }),
               call.Changes ? "  (a change)" : "");
  }
  return calls;
}

/// The longest call of those that must be quick.
double Longest(const std::vector<Call>& calls) {
  double longest = 0;
  for (const Call& call : calls) {
    if (!call.Changes) longest = std::max(longest, std::ranges::max(call.Milliseconds));
  }
  return longest;
}

/// The calls that a player makes most, which change nothing, and a login, which does.
std::vector<Call> PlayersCalls(const std::function<void(JsonClient&)>& logIn) {
  return {
      {"health", [](JsonClient& client) { EXPECT_TRUE(client.IsHealthy()); }},
      {"player/profile", [](JsonClient& client) { client.Get<PlayerProfile>("player/profile"); }},
      {"player/resources", [](JsonClient& client) { client.Get<std::vector<PlayerResource>>("player/resources"); }},
      {"player/teams", [](JsonClient& client) { client.Get<std::vector<PlayerTeam>>("player/teams"); }},
      {"auth", logIn, true},
  };
}

std::function<void(JsonClient&)> LogInAs(const std::string& device) {
  return [device](JsonClient& client) {
    const auto login = client.Post<AuthResponse>("auth", Json{{"DeviceAccountId", device}});
    client.SetAuthenticationHeader("Bearer", Deref(login).Bearer);
  };
}

/// Of the process: the peak and the present resident memory, in MB.
std::pair<double, double> MemoryOf(pid_t process) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  double peak = 0, present = 0;
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) peak = std::stod(line.substr(6)) / 1024;
    if (line.starts_with("VmRSS:")) present = std::stod(line.substr(6)) / 1024;
  }
  return {peak, present};
}

using Requests = std::vector<std::pair<const char*, WebRequest>>;

/// As the game's client sends it; without a token when there is none.
std::string BytesOf(const WebRequest& request, int port, const std::string& token) {
  const std::string body = request.Content ? request.Content->Bytes : "";
  return fmt::format("{} /{} HTTP/1.1\r\n{}{}Content-Length: {}\r\n\r\n{}",
                     request.Method == WebRequestMethod::Get ? "GET" : "POST", request.Uri, Server::HostField(port),
                     token.empty() ? "" : "Authorization: Bearer " + token + "\r\n", body.size(), body);
}

/// Requests that cost the server as much as it lets one cost, each near the largest body: a team of 100,000 heroes,
/// JSON nested as deep as a parser takes, and the longest log of a battle, which is valid.
Requests HeavyRequests(JsonClient& client) {
  const auto team = Deref(client.Get<std::vector<PlayerTeam>>("player/teams")).at(0);
  std::string heroes = "[", nested = "[";
  while (heroes.size() < 3'900'000) heroes += fmt::format("\"{}\",", Guid::NewGuid().ToString());
  heroes.back() = ']';
  const std::string deep = std::string(120, '[') + std::string(120, ']');
  while (nested.size() < 3'900'000) nested += deep + ',';
  nested.back() = ']';
  const auto start = Deref(client.Post<Combat::CombatContext>(
      "combat/start", Combat::CombatContext{.DungeonId = "greenhollow_01", .PlayerTeamId = team.Id}));
  const Combat::Hybrid::CombatAction pass{.SelectedCombatantIds = team.CombatantIds};
  const Combat::Hybrid::CombatResult log{.Actions = std::vector(Server::MaxBattleActions, pass),
                                         .Signature = start.Signature};
  return {
      {"team of 100,000",
       RequestBuilder::Post("player/teams/" + team.Id.ToString() + "/combatants", HttpContent{std::move(heroes)})},
      {"nested 120 deep",
       RequestBuilder::Post("auth", HttpContent{R"({"DeviceAccountId":"a","Nested":)" + nested + "}"})},
      {"log of 10,000", RequestBuilder::Post("combat/resolve", log)},
  };
}

}  // namespace

void TryHeavyBodies(const Options& options) {
  const TemporaryFolder folder;
  Process server("vantorra-server", {"--port", "0", "--data-dir", folder.Path(), "--debug-endpoints"});
  ASSERT_TRUE(server.Await("\n", 10s)) << server.Output();
  const std::string address(Trim(server.Output().substr(server.Output().find("http"))));
  const int port = std::stoi(address.substr(address.rfind(':') + 1));
  const auto calls = PlayersCalls(LogInAs("player"));
  JsonClient player({.BaseAddress = address, .Timeout = TimeSpan::FromSeconds(5)});
  LogInAs("player")(player);

  fmt::print("Alone for 10 s:\n");
  Time(calls, player, 10s);
  const auto [alonePeak, alone] = MemoryOf(server.Id());

  /// Times the player's calls while the peers loop over their requests, and holds them to the bounds. The peers write
  /// their requests themselves: clients of the game's own kind, so many in one process, slow one another down.
  const auto timeWith = [&](const char* what, const std::function<Requests(JsonClient&)>& requestsOf, bool sendsToken,
                            bool isEveryCallBounded) {
    std::atomic<bool> isDone = false;
    std::mutex mutex;
    std::map<std::string, std::map<int, int>> statuses;
    std::vector<std::jthread> peers;
    for (int peer = 0; peer < options.Count; ++peer) {
      peers.emplace_back([&, peer] {
        JsonClient client({.BaseAddress = address, .Timeout = TimeSpan::FromSeconds(30)});
        const auto login = client.Post<AuthResponse>("auth", Json{{"DeviceAccountId", fmt::format("peer-{}", peer)}});
        client.SetAuthenticationHeader("Bearer", Deref(login).Bearer);
        const auto requests = Select(requestsOf(client), [&](const auto& kind) {
          return std::pair(kind.first, BytesOf(kind.second, port, sendsToken ? Deref(login).Bearer : ""));
        });
        for (std::size_t next = peer; !isDone; ++next) {
          const auto& [kind, bytes] = requests[next % requests.size()];
          const Server::RawConnection connection(port);
          connection.Send(bytes);
          // 0 for none.
          const int status = std::atoi(connection.ReadLine().substr(std::strlen("HTTP/1.1 ")).c_str());
          const std::lock_guard lock(mutex);
          ++statuses[kind][status];
        }
      });
    }
    // Until every peer has made its bodies and sends them.
    std::this_thread::sleep_for(3s);
    fmt::print("With {} peers that {} for {} s:\n", options.Count, what, HeavyDuration / 1s);
    const auto timed = Time(calls, player, HeavyDuration);
    isDone = true;
    peers.clear();
    for (const auto& [kind, counts] : statuses) {
      fmt::print("{:<18}", kind);
      for (const auto& [status, count] : counts) {
        fmt::print("  {} x {}", count, status == 0 ? "unanswered" : std::to_string(status));
      }
      fmt::print("\n");
    }
    for (const Call& call : timed) {
      const bool isHealth = std::string_view(call.Name) == "health";
      if (call.Changes || (!isHealth && !isEveryCallBounded)) continue;
      EXPECT_LE(Percentile(call.Milliseconds, 0.99), isHealth ? HealthMilliseconds : OthersMilliseconds) << call.Name;
    }
  };
  timeWith("send heavy bodies", HeavyRequests, true, true);
  const auto [peak, present] = MemoryOf(server.Id());
  fmt::print(
      "The server's resident memory: {:.0f} MB alone (peak {:.0f}); peak {:.0f} MB with the peers, {:.0f} after\n",
      alone, alonePeak, peak, present);
  EXPECT_LE(peak, MostMegabytes);
  // Light calls, each of which waits for the store and the disk. Every call of the player's but `/health` takes its
  // turn at the store with theirs, so only that is held to its bound.
  timeWith(
      "log in over and over",
      [](JsonClient&) {
        return Requests{{"auth", RequestBuilder::Post("auth", Json{{"DeviceAccountId", Guid::NewGuid().ToString()}})}};
      },
      false, false);
}

void TrySlowPeers(const Options& options) {
  Server::TestServer server;
  const auto logIn = LogInAs(server.DeviceId());
  const auto calls = PlayersCalls(logIn);
  JsonClient player({.BaseAddress = server.Direct().Address(), .Timeout = TimeSpan::FromSeconds(5)});
  logIn(player);

  fmt::print("Alone for 10 s:\n");
  Time(calls, player, 10s);
  const Server::SlowPeers peers(server.Direct().Port(), options.Count);
  fmt::print("With {} slow peers for {} s:\n", options.Count, Duration / 1s);
  EXPECT_LE(Longest(Time(calls, player, Duration)), MostMilliseconds);
  fmt::print("{} slow connections were broken off or answered, and opened again\n", peers.Replaced());
}

}  // namespace Zendra::Vantorra::Game::Stress
