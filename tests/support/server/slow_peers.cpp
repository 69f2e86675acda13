#include "tests/support/server/slow_peers.h"

#include <chrono>
#include <iterator>

namespace Zendra::Vantorra::Server {
namespace {

constexpr auto Turn = std::chrono::milliseconds(200);

}  // namespace

std::vector<SlowPeers::Way> SlowPeers::WaysFor(int port) {
  const std::string health = "GET /health HTTP/1.1\r\n" + HostField(port) + "\r\n";
  return {
      {},                                                                              // silent
      {"GET /heal"},                                                                   // stopped in the request line
      {"POST /auth HTTP/1.1\r\nContent-Len"},                                          // in a header
      {"POST /auth HTTP/1.1\r\n" + HostField(port) + "Content-Length: 100\r\n\r\n{"},  // in the body
      {health, {}, false},                                                             // never reads its answer
      {health.substr(0, 1), health.substr(1)},                                         // trickles
  };
}

SlowPeers::SlowPeers(int port, int count) : _port(port), _ways(WaysFor(port)), _peers(count) {
  for (std::size_t index = 0; index < _peers.size(); ++index) {
    _peers[index].Way = index % _ways.size();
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
  peer.Connection->Send(_ways[peer.Way].Start);
  peer.Sent = 0;
}

void SlowPeers::Tend(const std::stop_token& stop) {
  while (!stop.stop_requested()) {
    for (Peer& peer : _peers) {
      const std::string& rest = _ways[peer.Way].Rest;
      if (_ways[peer.Way].Reads ? peer.Connection->IsDone() : !peer.Connection->Send("\r\n")) {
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
