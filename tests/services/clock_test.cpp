/*
 * Tests the network time query, and the game clock that uses it, against a small UDP time server
 * on loopback. TimeServer waits on its own thread for one request, checks it and replies with the
 * fields of an Answer, sound or spoiled. GameClock sets the device's time to 2030 while a good
 * answer says 2000, so the year tells which source the clock is using.
 */
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "commons/errors.h"
#include "foundation/core/log.h"
#include "services/time/date_time_service.h"
#include "services/time/network_time.h"
#include "tests/support/engine_test.h"

namespace Zendra::Vantorra::Game {

namespace {

struct Answer {
  std::uint32_t Seconds = 0;
  std::uint32_t Fraction = 0;
  std::uint8_t Mode = 4;
  std::uint8_t Stratum = 2;
  std::size_t Size = 48;
};

/// Answers one query on loopback.
class TimeServer {
 public:
  explicit TimeServer(Answer answer) {
    // The port is left at 0, so the system picks a free one and getsockname reads it back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(_socket, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
    Port = ntohs(address.sin_port);
    _thread = std::thread([this, answer] { Serve(answer); });
  }
  ~TimeServer() {
    // Shutdown is there to wake a recvfrom that is still waiting, or join would hang. Close comes
    // last because the thread uses the socket until it ends.
    shutdown(_socket, SHUT_RDWR);
    _thread.join();
    close(_socket);
  }

  int Port = 0;

 private:
  void Serve(Answer answer) const {
    std::array<std::uint32_t, 12> packet{};
    sockaddr client{};
    socklen_t size = sizeof client;
    EXPECT_EQ(recvfrom(_socket, packet.data(), sizeof packet, 0, &client, &size), 48);
    EXPECT_EQ(ntohl(packet[0]), 0x1B000000u);
    // With the defaults this is 0x1C020000: version 3 and mode 4 (server) in the first byte,
    // stratum 2 in the second. The request's 0x1B is version 3 with mode 3 (client). Words 10 and
    // 11 hold the transmit time.
    packet[0] = htonl((0x18 | answer.Mode) << 24 | answer.Stratum << 16);
    packet[10] = htonl(answer.Seconds);
    packet[11] = htonl(answer.Fraction);
    sendto(_socket, packet.data(), answer.Size, 0, &client, size);
  }

  const int _socket = socket(AF_INET, SOCK_DGRAM, 0);
  std::thread _thread;
};

// NTP counts seconds from 1900, and 36,524 days of 86,400 seconds lie between.
constexpr std::uint32_t Year2000 = 3'155'673'600;

TEST(NetworkTime, ReadsOnlyAServersTimestampAndKnowsTheWrapOf2036) {
  const auto ask = [](Answer answer) { return GetNetworkTime("127.0.0.1", TimeServer(answer).Port).ToString(); };
  EXPECT_EQ(ask({Year2000, 0x80000000}), "2000-01-01T00:00:00.5Z");
  // The fraction is cut to milliseconds, not rounded up into the next second.
  EXPECT_EQ(ask({Year2000, 0xFFFFFFFF}), "2000-01-01T00:00:00.999Z");
  // The 32-bit count wraps at 06:28:16 on that day, so 4 is read as four seconds later and not as
  // 1900.
  EXPECT_EQ(ask({4}), "2036-02-07T06:28:20Z");
  // In turn: no timestamp, a client's mode, stratum 0, and a packet one byte short.
  for (const Answer bad : {Answer{},
                           {.Seconds = Year2000, .Mode = 3},
                           {.Seconds = Year2000, .Stratum = 0},
                           {.Seconds = Year2000, .Size = 47}}) {
    EXPECT_THROW(ask(bad), FormatException);
  }
}

class GameClock : public EngineTest {
 protected:
  GameClock() {
    SystemClock::Replace([] { return DateTime(2030, 1, 1); });
    Log::Instance().SetLogLevel(LogLevel::Warning);
  }
  ~GameClock() override {
    SystemClock::Reset();
    Log::Instance().SetLogLevel(LogLevel::Error);
  }

  void TickUntil(const TimeServer& server, const std::function<bool()>& isDone) {
    settings.Host = "127.0.0.1";
    settings.Port = server.Port;
    clock.Initialize();
    // The answer comes from another thread, so the wait polls and gives up after 10,000 ticks,
    // leaving the failure to the caller's assertions.
    for (int tick = 0; tick < 10'000 && !isDone(); ++tick) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      clock.FixedTick();
    }
  }

  NetworkTimeSettings settings;
  DateTimeService clock{settings};
};

TEST_F(GameClock, TakesTheNetworksTimeAndThenCountsFixedSteps) {
  TickUntil(TimeServer({Year2000}), [&] { return clock.CurrentUtcTime().Year() != 2030; });
  // 50 steps make exactly one second, so a fixed step is 0.02 seconds.
  for (int step = 0; step < 50; ++step) clock.FixedTick();
  EXPECT_EQ(clock.CurrentUtcTime(), DateTime(2000, 1, 1, 0, 0, 1));
}

TEST_F(GameClock, WarnsAndKeepsTheDevicesTimeWhenTheAnswerIsBad) {
  std::string warning;
  const auto listening = ListenToLog([&](const LogEntry& entry) { warning = entry.Text; });
  TickUntil(TimeServer({}), [&] { return !warning.empty(); });
  EXPECT_THAT(warning, testing::StartsWith("Error on getting utc time - using local time -- Error: "));
  EXPECT_EQ(clock.CurrentUtcTime().Year(), 2030);
}

}  // namespace

}  // namespace Zendra::Vantorra::Game
