#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <string>

namespace Zendra::Vantorra::Server {

/// The header that names a server on the loopback address, which it asks of every request.
inline std::string HostField(int port) { return "Host: 127.0.0.1:" + std::to_string(port) + "\r\n"; }

/// Reads up to and including the delimiter, or to the end.
inline std::string ReadUntil(int descriptor, char delimiter) {
  std::string text;
  for (char c = 0; !text.ends_with(delimiter) && ::read(descriptor, &c, 1) == 1;) text += c;
  return text;
}

/// A connection on which a test writes what no proper client would.
class RawConnection {
 public:
  explicit RawConnection(int port) {
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(::connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
  }
  RawConnection(const RawConnection&) = delete;
  ~RawConnection() { ::close(_socket); }

  /// False once the server has closed the connection.
  bool Send(const std::string& bytes) const {
    return ::send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
  }
  std::string ReadLine() const { return ReadUntil(_socket, '\n'); }
  /// Up to the end, or until the connection breaks.
  std::string ReadAll() const {
    std::string text;
    std::array<char, 65536> piece{};
    for (ssize_t size = 0; (size = ::read(_socket, piece.data(), piece.size())) > 0;) text.append(piece.data(), size);
    return text;
  }
  /// True once the server has answered, or closed the connection. It waits for either at most so long.
  bool IsDone(int waitMilliseconds = 0) const {
    pollfd state{_socket, POLLIN | POLLRDHUP, 0};
    return ::poll(&state, 1, waitMilliseconds) != 0;
  }

 private:
  int _socket = ::socket(AF_INET, SOCK_STREAM, 0);
};

}  // namespace Zendra::Vantorra::Server
