#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace Zendra::Vantorra::Server {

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
  /// True once the server has answered, or closed the connection. It waits for neither.
  bool IsDone() const {
    pollfd state{_socket, POLLIN | POLLRDHUP, 0};
    return ::poll(&state, 1, 0) != 0;
  }

 private:
  int _socket = ::socket(AF_INET, SOCK_STREAM, 0);
};

}  // namespace Zendra::Vantorra::Server
