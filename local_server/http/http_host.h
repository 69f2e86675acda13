#pragma once

#include <functional>
#include <memory>
#include <thread>

#include "local_server/http/message.h"

namespace Zendra::Vantorra::Server {

/// Speaks HTTP on the loopback address, and hands each request to one function, on any of several threads.
class HttpHost {
 public:
  using Handler = std::function<Answer(const Request&)>;

  /// Port 0 picks a free one.
  HttpHost(int port, Handler handler);
  ~HttpHost();

  int Port() const { return _port; }
  /// Waits only for the handlers that are running.
  void Stop();

 private:
  class Listener;

  std::unique_ptr<Listener> _listener;
  int _port = 0;
  std::thread _thread;
};

}  // namespace Zendra::Vantorra::Server
