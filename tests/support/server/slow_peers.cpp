#include "tests/support/server/slow_peers.h"

#include <chrono>
#include <iterator>

namespace Zendra::Vantorra::Server {
namespace {

const std::string Health = "GET /health HTTP/1.1\r\nHost: localhost\r\n\r\n";

struct Way {
  /// Sent at once.
  std::string Start;
  /// Sent a byte at each turn after that.
  std::string Rest;
  /// One that never reads learns only from a failed send that the server has closed.
  bool Reads = true;
};

const Way Ways[] = {
    {},                                                       // silent
    {"GET /heal"},                                            // stopped in the request line
    {"POST /auth HTTP/1.1\r\nContent-Len"},                   // in a header
    {"POST /auth HTTP/1.1\r\nContent-Length: 100\r\n\r\n{"},  // in the body
    {Health, {}, false},                                      // never reads its answer
    {Health.substr(0, 1), Health.substr(1)},                  // trickles
};

constexpr auto Turn = std::chrono::milliseconds(200);

}  // namespace

SlowPeers::SlowPeers(int port, int count) : _port(port), _peers(count) {
  for (std::size_t index = 0; index < _peers.size(); ++index) {
    _peers[index].Way = index % std::size(Ways);
    Open(_peers[index]);
  }
  _tending = std::jthread([this](const std::stop_token& stop) { Tend(stop); });
}

SlowPeers::~SlowPeers() {
  _tending.request_stop();
  _tending.join();
}

void SlowPeers::Open(Peer& peer) {
  peer.Connection = std::make_unique<RawConnection>(_port);
  peer.Connection->Send(Ways[peer.Way].Start);
  peer.Sent = 0;
}

void SlowPeers::Tend(const std::stop_token& stop) {
  while (!stop.stop_requested()) {
    for (Peer& peer : _peers) {
      const std::string& rest = Ways[peer.Way].Rest;
      if (Ways[peer.Way].Reads ? peer.Connection->IsDone() : !peer.Connection->Send("\r\n")) {
        Open(peer);
        ++_replaced;
      } else if (peer.Sent < rest.size()) {
        peer.Connection->Send(rest.substr(peer.Sent++, 1));
      }
    }
    std::this_thread::sleep_for(Turn);
  }
}

}  // namespace Zendra::Vantorra::Server
