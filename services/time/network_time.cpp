/*
 * Sends one 48-byte request over UDP and turns the time in the server's answer into a `DateTime`.
 * Failed system calls and look-ups become I/O errors, while an answer that is short or holds no
 * time is a format error. The socket and the address list are released by their owners, whichever
 * way the exchange ends.
 */
#include "services/time/network_time.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <system_error>

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include "commons/errors.h"

namespace Zendra::Vantorra::Game {

namespace {

using Packet = std::array<std::uint8_t, 48>;

// Must wrap the call directly, since a later call could overwrite `errno`.
template <class Result>
Result Check(Result result) {
  if (result < 0) throw IOException(std::generic_category().message(errno));
  return result;
}

struct UdpSocket {
  UdpSocket() = default;
  UdpSocket(const UdpSocket&) = delete;
  ~UdpSocket() { close(Handle); }

  // If no socket can be opened, this throws during construction, so the destructor never closes a
  // negative handle.
  const int Handle = Check(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
};

Packet Ask(const std::string& host, int port, std::chrono::seconds timeout) {
  const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
  addrinfo* found = nullptr;
  // The look-up returns its own error codes instead of setting `errno`, so `Check` does not fit
  // here.
  if (const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found))
    throw IOException(gai_strerror(error));
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> address(found, freeaddrinfo);

  const UdpSocket socket;
  const timeval limit{.tv_sec = timeout.count()};
  // When the limit passes, `recv` returns -1 and `Check` throws.
  Check(setsockopt(socket.Handle, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit));
  // Connecting a UDP socket sends nothing; it fixes the peer, so `send` needs no address and
  // `recv` takes datagrams from that peer only.
  Check(connect(socket.Handle, address->ai_addr, address->ai_addrlen));

  constexpr std::uint8_t Version3Client = 0x1B;
  Packet packet{Version3Client};
  Check(send(socket.Handle, packet.data(), packet.size(), 0));
  if (Check(recv(socket.Handle, packet.data(), packet.size(), 0)) < std::ssize(packet))
    throw FormatException("The answer is too short.");
  return packet;
}

// The highest byte comes first: 0, 0, 1, 2 gives 258. The 64-bit result keeps large values from
// turning negative.
std::int64_t BigEndian32(const Packet& packet, std::size_t offset) {
  std::int64_t value = 0;
  for (std::size_t i = offset; i < offset + 4; ++i) value = value << 8 | packet[i];
  return value;
}

}  // namespace

DateTime GetNetworkTime(const std::string& host, int port, std::chrono::seconds timeout) {
  const Packet answer = Ask(host, port, timeout);
  constexpr int ServerMode = 4;
  // The mode is the low three bits: the request's 0x1B gives 3, a server's 0x1C gives 4.
  const int mode = answer[0] & 7;
  const int stratum = answer[1];
  std::int64_t seconds = BigEndian32(answer, 40);
  const std::int64_t fraction = BigEndian32(answer, 44);
  if (mode != ServerMode || stratum == 0 || (seconds == 0 && fraction == 0))
    throw FormatException("The answer holds no time.");

  // The seconds since 1900 wrap in 2036; a small count lies after that.
  if (seconds < 0x80000000) seconds += std::int64_t{1} << 32;
  // The fraction counts 1/2^32 of a second, so 0x80000000 becomes 500 ms.
  return DateTime(1900, 1, 1) + TimeSpan::FromMilliseconds(1) * (seconds * 1000 + (fraction * 1000 >> 32));
}

}  // namespace Zendra::Vantorra::Game
