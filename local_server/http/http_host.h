#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>

#include "local_server/http/request_reader.h"

namespace Zendra::Vantorra::Server {

/// What one peer may cost the server.
struct HttpLimits {
  /// For the whole request, counted from the connection's opening rather than from its last byte, so that a peer
  /// cannot stretch it by trickling.
  std::chrono::milliseconds RequestTime = std::chrono::seconds(10);
  /// For taking the whole answer.
  std::chrono::milliseconds AnswerTime = std::chrono::seconds(30);
  /// Beyond these, a new connection breaks off the one that has been idle longest.
  std::size_t Connections = 128;
  /// The bytes that large bodies may hold at once, from the moment their heads are read until their answers are made.
  /// Each counts as what its head declares, or as the largest body when it is chunked, so that every one that reads
  /// on can finish; one that finds no room waits to read its body.
  std::size_t LargeBodies = 16 << 20;
};

/// A body above this is large: its request waits for room to read it, and its handler runs on threads of its own, so
/// that large bodies never keep the others waiting.
inline constexpr std::size_t LargeBodySize = 64 << 10;

/// Speaks HTTP on the loopback address, one request on each connection, and hands each request to one function, on
/// any of several threads. Reading and writing hold no thread, so a slow peer costs only its connection.
class HttpHost {
 public:
  using Handler = RequestHandler;

  /// Port 0 picks a free one.
  HttpHost(int port, Handler handler, HttpLimits limits = {});
  ~HttpHost();

  int Port() const;
  /// Breaks off every connection, and waits only for the handlers that are running.
  void Stop();

 private:
  class Listener;

  std::unique_ptr<Listener> _listener;
};

}  // namespace Zendra::Vantorra::Server
