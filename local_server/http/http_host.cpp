#include "local_server/http/http_host.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <deque>
#include <future>
#include <list>
#include <map>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>

#include "commons/errors.h"

namespace Zendra::Vantorra::Server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using Tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using ErrorCode = boost::system::error_code;

constexpr std::size_t ReadPiece = 16384;
/// For requests whose bodies are at most `LargeBodySize`.
constexpr std::size_t HandlerThreads = 8;
/// Of those, the most that the requests of one caller may hold at once, and the least that are kept for the calls that
/// need no store.
constexpr std::size_t ThreadsOfOneCaller = 4, ThreadsForOpenCalls = 2;
/// For the others: few, since each may parse megabytes.
constexpr std::size_t LargeBodyThreads = 2;
/// The caller of the requests that have no token and send nothing.
constexpr std::string_view OpenCaller = "open";
/// How long a connection stays open for the rest of a request that was answered early.
constexpr auto LingerTime = std::chrono::seconds(2);
/// Before accepting again, when the process has run out of descriptors.
constexpr auto AcceptPause = std::chrono::milliseconds(50);

/// An answer with the serializer that sends it a piece at a time.
template <class Body>
struct Outgoing {
  explicit Outgoing(http::response<Body> message) : Message(std::move(message)) {}
  Outgoing(const Outgoing&) = delete;

  http::response<Body> Message;
  http::response_serializer<Body> Serializer{Message};
};

}  // namespace

/// Accepts connections and owns them. All but the handlers runs on its one thread.
class HttpHost::Listener {
 public:
  class Connection;

  Listener(int port, Handler handler, HttpLimits limits);
  Listener(const Listener&) = delete;
  ~Listener() { Stop(); }

  int Port() const { return _port; }
  void Stop();

  const HttpLimits& Limits() const { return _limits; }
  /// Runs the handler on one of the workers of its kind, in its caller's turn, and hands its answer back on the
  /// listener's thread.
  void Serve(Request request, bool isLarge, std::function<void(Answer)> respond);
  void Forget(std::list<std::shared_ptr<Connection>>::iterator entry) { _connections.erase(entry); }

  /// Holds room for a large body, or else puts the connection in line for it, to be resumed once there is room.
  bool Reserve(const std::shared_ptr<Connection>& connection, std::size_t bytes);
  void Release(std::size_t bytes);

 private:
  /// The handlers of one caller that wait for a thread, and how many of its run.
  struct Line {
    std::deque<std::function<void()>> Waiting;
    std::size_t Running = 0;
  };

  void Accept();
  void Open(Tcp::socket socket);
  void ShedIdlest();
  /// Starts waiting handlers while threads are free: the calls that need no token and send nothing first, then each
  /// other caller in turn, none with more than `ThreadsOfOneCaller` at once.
  void Dispatch();

  Handler _handler;
  HttpLimits _limits;
  asio::io_context _io{1};
  Tcp::acceptor _acceptor{_io};
  asio::steady_timer _acceptPause{_io};
  // After the context, which each socket needs until it is gone.
  std::list<std::shared_ptr<Connection>> _connections;
  /// Waiting for room for their bodies, first come first served.
  std::deque<std::pair<std::weak_ptr<Connection>, std::size_t>> _waiting;
  std::size_t _reserved = 0;
  /// By caller: a player's token, or one line for all calls without a token that send a body, and one for those that
  /// send nothing, such as `/health`. Peers on the loopback address cannot be told apart by their addresses.
  std::map<std::string, Line> _lines;
  /// The callers that wait, the next first.
  std::deque<std::string> _turns;
  std::size_t _running = 0;
  asio::thread_pool _workers{HandlerThreads};
  asio::thread_pool _largeBodyWorkers{LargeBodyThreads};
  int _port = 0;
  bool _isStopping = false;
  std::thread _thread;
};

/// One request and its answer, from the connection's opening to its closing.
class HttpHost::Listener::Connection final : public std::enable_shared_from_this<Connection> {
 public:
  Connection(Listener& listener, Tcp::socket socket)
      : _listener(listener), _socket(std::move(socket)), _reader(std::make_unique<RequestReader>(listener.Port())) {}

  void Start(std::list<std::shared_ptr<Connection>>::iterator entry) {
    _entry = entry;
    Arm(_listener.Limits().RequestTime);
    Read();
  }

  void BreakOff() {
    if (_isClosed) return;
    _isClosed = true;
    ErrorCode ignored;
    _socket.close(ignored);
    _deadline.cancel();
    _reader.reset();
    _listener.Release(std::exchange(_reserved, 0));
    // Last, since the list may hold the last reference to this connection.
    _listener.Forget(_entry);
  }

  /// Once there is room for its body.
  void Resume(std::size_t reserved) {
    _reserved = reserved;
    GoOn();
  }

  bool IsClosed() const { return _isClosed; }
  /// While its handler runs, a connection cannot be idle.
  bool IsServing() const { return _isServing; }
  Clock::time_point LastActivity() const { return _lastActivity; }

 private:
  void Arm(std::chrono::milliseconds time) {
    _deadline.expires_after(time);
    _deadline.async_wait([self = shared_from_this()](ErrorCode error) {
      // A wait that ended just before the deadline moved is no reason to break off.
      if (!error && self->_deadline.expiry() <= Clock::now()) self->BreakOff();
    });
  }

  void Read() {
    _socket.async_read_some(asio::buffer(_piece), [self = shared_from_this()](ErrorCode error, std::size_t size) {
      self->Received(error, size);
    });
  }

  void Received(ErrorCode error, std::size_t size) {
    if (_isClosed) return;
    // A peer that leaves before its request is whole has nobody to hear the answer.
    if (error) return BreakOff();
    _lastActivity = Clock::now();
    switch (_reader->Take({_piece.data(), size})) {
      case RequestReader::Progress::Refused: return Refuse(_reader->Refusal());
      case RequestReader::Progress::Done: return Serve();
      case RequestReader::Progress::Reading: break;
    }
    if (_reserved == 0 && IsLarge()) {
      const std::size_t bound = _reader->DeclaredBodySize().value_or(RequestLimits::Body);
      if (!_listener.Reserve(shared_from_this(), bound)) return;
      _reserved = bound;
    }
    GoOn();
  }

  void GoOn() {
    if (!_isContinued && _reader->WantsContinue()) return Continue();
    Read();
  }

  bool IsLarge() const {
    const auto declared = _reader->DeclaredBodySize();
    return declared ? *declared > LargeBodySize : _reader->BodySize() > LargeBodySize;
  }

  /// What a client that asked whether to send its body waits for.
  void Continue() {
    static constexpr std::string_view Interim = "HTTP/1.1 100 Continue\r\n\r\n";
    _isContinued = true;
    asio::async_write(_socket, asio::buffer(Interim), [self = shared_from_this()](ErrorCode error, std::size_t) {
      if (self->_isClosed) return;
      if (error) return self->BreakOff();
      self->Read();
    });
  }

  void Serve() {
    _isServing = true;
    _deadline.cancel();
    const bool isLarge = IsLarge();
    _listener.Serve(_reader->TakeRequest(), isLarge, [self = shared_from_this()](Answer answer) {
      self->_isServing = false;
      if (!self->_isClosed) self->Respond(std::move(answer));
    });
  }

  void Refuse(int status) { Respond(AnswerFor(status)); }

  void Respond(Answer answer) {
    _lastActivity = Clock::now();
    Arm(_listener.Limits().AnswerTime);
    // The request is done with: what it held goes before a slow peer takes its answer.
    _version = _reader->Version();
    _reader.reset();
    _listener.Release(std::exchange(_reserved, 0));
    if (!answer.File.empty()) {
      http::response<http::file_body> response;
      beast::error_code error;
      response.body().open(answer.File.c_str(), beast::file_mode::scan, error);
      if (!error) return Send(std::move(response), answer);
      answer = AnswerFor(404);
    }
    http::response<http::string_body> response;
    response.body() = std::move(answer.Body);
    Send(std::move(response), answer);
  }

  template <class Body>
  void Send(http::response<Body> response, const Answer& answer) {
    response.version(_version);
    response.result(answer.Status);
    response.set(http::field::content_type, answer.ContentType);
    // Many of our GETs change the game.
    response.set(http::field::cache_control, "no-store");
    response.keep_alive(false);
    response.prepare_payload();
    WriteSome(std::make_shared<Outgoing<Body>>(std::move(response)));
  }

  template <class Body>
  void WriteSome(std::shared_ptr<Outgoing<Body>> outgoing) {
    auto& serializer = outgoing->Serializer;
    http::async_write_some(_socket, serializer,
                           [self = shared_from_this(), outgoing = std::move(outgoing)](ErrorCode error, std::size_t) {
                             if (self->_isClosed) return;
                             // A file that cannot be read to its end breaks the connection off, and the client sees
                             // a download cut short.
                             if (error) return self->BreakOff();
                             self->_lastActivity = Clock::now();
                             if (outgoing->Serializer.is_done()) return self->Linger();
                             self->WriteSome(outgoing);
                           });
  }

  /// Closing with input unread would reset the connection, and the peer might never see its answer.
  void Linger() {
    ErrorCode ignored;
    _socket.shutdown(Tcp::socket::shutdown_send, ignored);
    Arm(std::chrono::duration_cast<std::chrono::milliseconds>(LingerTime));
    Drain();
  }

  void Drain() {
    _socket.async_read_some(asio::buffer(_piece), [self = shared_from_this()](ErrorCode error, std::size_t) {
      if (self->_isClosed) return;
      if (error) return self->BreakOff();
      self->Drain();
    });
  }

  Listener& _listener;
  Tcp::socket _socket;
  asio::steady_timer _deadline{_socket.get_executor()};
  std::array<char, ReadPiece> _piece{};
  /// Until the answer is made.
  std::unique_ptr<RequestReader> _reader;
  /// The room held for a large body.
  std::size_t _reserved = 0;
  unsigned _version = 11;
  std::list<std::shared_ptr<Connection>>::iterator _entry;
  Clock::time_point _lastActivity = Clock::now();
  bool _isServing = false;
  bool _isContinued = false;
  bool _isClosed = false;
};

HttpHost::Listener::Listener(int port, Handler handler, HttpLimits limits)
    : _handler(std::move(handler)), _limits(limits) {
  ErrorCode error;
  _acceptor.open(Tcp::v4(), error);
  // Not the option that would let a second server share the port.
  if (!error) _acceptor.set_option(Tcp::acceptor::reuse_address(true), error);
  if (!error) _acceptor.bind({asio::ip::address_v4::loopback(), static_cast<unsigned short>(port)}, error);
  if (!error) _acceptor.listen(Tcp::acceptor::max_listen_connections, error);
  if (error) throw IOException(fmt::format("Cannot listen on 127.0.0.1:{}: {}.", port, error.message()));
  _port = _acceptor.local_endpoint().port();
  Accept();
  _thread = std::thread([this] {
    // Nothing that a peer sends throws; should anything else, the listener goes on, and the connection that it
    // was about is broken off at its deadline.
    for (;;) {
      try {
        _io.run();
        return;
      } catch (...) {
        continue;
      }
    }
  });
}

void HttpHost::Listener::Stop() {
  if (!_thread.joinable()) return;
  std::promise<void> brokenOff;
  asio::post(_io, [&] {
    _isStopping = true;
    ErrorCode ignored;
    _acceptor.close(ignored);
    _acceptPause.cancel();
    while (!_connections.empty()) _connections.front()->BreakOff();
    // The handlers that wait for a thread never start.
    _lines.clear();
    _turns.clear();
    brokenOff.set_value();
  });
  brokenOff.get_future().wait();
  for (asio::thread_pool* workers : {&_workers, &_largeBodyWorkers}) {
    workers->stop();
    workers->join();
  }
  _io.stop();
  _thread.join();
}

void HttpHost::Listener::Serve(Request request, bool isLarge, std::function<void(Answer)> respond) {
  if (isLarge) {
    return asio::post(_largeBodyWorkers, [this, request = std::move(request), respond = std::move(respond)]() mutable {
      Answer answer = Run(_handler, request);
      // Before the answer frees the body's room.
      request = {};
      asio::post(_io,
                 [respond = std::move(respond), answer = std::move(answer)]() mutable { respond(std::move(answer)); });
    });
  }
  const std::string caller = !request.BearerToken.empty() ? "token " + request.BearerToken
                             : request.Body.empty()       ? std::string(OpenCaller)
                                                          : "anonymous";
  Line& line = _lines[caller];
  if (line.Waiting.empty()) _turns.push_back(caller);
  line.Waiting.push_back([this, caller, request = std::move(request), respond = std::move(respond)]() mutable {
    asio::post(_workers, [this, caller, request = std::move(request), respond = std::move(respond)]() mutable {
      Answer answer = Run(_handler, request);
      asio::post(_io, [this, caller, respond = std::move(respond), answer = std::move(answer)]() mutable {
        --_running;
        if (const auto line = _lines.find(caller);
            line != _lines.end() && --line->second.Running == 0 && line->second.Waiting.empty()) {
          _lines.erase(line);
        }
        respond(std::move(answer));
        Dispatch();
      });
    });
  });
  Dispatch();
}

void HttpHost::Listener::Dispatch() {
  const auto isFree = [&](const std::string& caller) {
    const std::size_t running = _lines[caller].Running;
    if (caller == OpenCaller) return running < ThreadsOfOneCaller;
    const auto open = _lines.find(std::string(OpenCaller));
    const std::size_t others = _running - (open != _lines.end() ? open->second.Running : 0);
    return running < ThreadsOfOneCaller && others < HandlerThreads - ThreadsForOpenCalls;
  };
  while (_running < HandlerThreads && !_isStopping) {
    auto next = std::ranges::find(_turns, OpenCaller);
    if (next == _turns.end() || !isFree(*next)) next = std::ranges::find_if(_turns, isFree);
    if (next == _turns.end()) return;
    const std::string caller = *next;
    _turns.erase(next);
    Line& line = _lines[caller];
    auto start = std::move(line.Waiting.front());
    line.Waiting.pop_front();
    ++line.Running;
    ++_running;
    if (!line.Waiting.empty()) _turns.push_back(caller);
    start();
  }
}

bool HttpHost::Listener::Reserve(const std::shared_ptr<Connection>& connection, std::size_t bytes) {
  // The first in line goes first, and a body larger than all the room still has its turn alone.
  if (_waiting.empty() && (_reserved == 0 || _reserved + bytes <= _limits.LargeBodies)) {
    _reserved += bytes;
    return true;
  }
  _waiting.emplace_back(connection, bytes);
  return false;
}

void HttpHost::Listener::Release(std::size_t bytes) {
  _reserved -= bytes;
  while (!_waiting.empty() && !_isStopping) {
    const auto [waiting, wanted] = _waiting.front();
    const auto next = waiting.lock();
    if (next && !next->IsClosed()) {
      if (_reserved != 0 && _reserved + wanted > _limits.LargeBodies) return;
      _reserved += wanted;
    }
    _waiting.pop_front();
    if (next && !next->IsClosed()) next->Resume(wanted);
  }
}

void HttpHost::Listener::Accept() {
  _acceptor.async_accept([this](ErrorCode error, Tcp::socket socket) {
    if (_isStopping) return;
    if (!error) {
      Open(std::move(socket));
      return Accept();
    }
    if (error == asio::error::no_descriptors) ShedIdlest();
    _acceptPause.expires_after(AcceptPause);
    _acceptPause.async_wait([this](ErrorCode paused) {
      if (!paused && !_isStopping) Accept();
    });
  });
}

void HttpHost::Listener::Open(Tcp::socket socket) {
  if (_connections.size() >= _limits.Connections) ShedIdlest();
  ErrorCode ignored;
  socket.set_option(Tcp::no_delay(true), ignored);
  auto connection = std::make_shared<Connection>(*this, std::move(socket));
  connection->Start(_connections.insert(_connections.end(), connection));
}

void HttpHost::Listener::ShedIdlest() {
  const auto idlest = std::ranges::min_element(_connections, {}, [](const std::shared_ptr<Connection>& connection) {
    return std::pair(connection->IsServing(), connection->LastActivity());
  });
  if (idlest != _connections.end()) (*idlest)->BreakOff();
}

HttpHost::HttpHost(int port, Handler handler, HttpLimits limits)
    : _listener(std::make_unique<Listener>(port, std::move(handler), limits)) {}

HttpHost::~HttpHost() = default;

int HttpHost::Port() const { return _listener->Port(); }

void HttpHost::Stop() { _listener->Stop(); }

}  // namespace Zendra::Vantorra::Server
