#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/server/raw_connection.h"

namespace Zendra::Vantorra::Server {

/// Connections that are held open and never finish their business: silent, trickling a byte at a time, stopped in a
/// request line, a header or a body, or never reading their answers. Each that the server answers or breaks off is
/// opened again, so that as many are held all the while.
class SlowPeers {
 public:
  SlowPeers(int port, int count);
  ~SlowPeers();

  /// How many connections were opened again.
  int Replaced() const { return _replaced; }

 private:
  struct Way {
    /// Sent at once.
    std::string Start;
    /// Sent a byte at each turn after that.
    std::string Rest;
    /// One that never reads learns only from a failed send that the server has closed.
    bool Reads = true;
  };
  struct Peer {
    std::unique_ptr<RawConnection> Connection;
    std::size_t Way = 0;
    /// Of what it means to send.
    std::size_t Sent = 0;
  };

  /// Of each way, one request that it never finishes.
  static std::vector<Way> WaysFor(int port);
  void Open(Peer& peer);
  /// Every so often, a byte more from each that trickles, and a new connection for each that is done.
  void Tend(const std::stop_token& stop);

  int _port;
  std::vector<Way> _ways;
  std::vector<Peer> _peers;
  std::atomic<int> _replaced = 0;
  std::jthread _tending;
};

}  // namespace Zendra::Vantorra::Server
