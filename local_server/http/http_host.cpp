#include "local_server/http/http_host.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <httplib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <string_view>
#include <utility>

#include "commons/errors.h"
#include "commons/text.h"

namespace Zendra::Vantorra::Server {
namespace {

constexpr const char* Loopback = "127.0.0.1";
constexpr std::size_t MaxBodySize = 4 << 20;
constexpr std::size_t MaxRequestSize = MaxBodySize + (64 << 10);
constexpr std::size_t ThreadCount = 8;

/// A connection that ends after `MaxRequestSize` bytes: the library itself limits neither a line nor a chunked body.
class BoundedStream final : public httplib::Stream {
 public:
  explicit BoundedStream(int socket) : _socket(socket) {}

  bool is_readable() const override { return true; }
  bool is_writable() const override { return true; }
  void get_remote_ip_and_port(std::string& ip, int&) const override { ip = Loopback; }
  void get_local_ip_and_port(std::string& ip, int&) const override { ip = Loopback; }
  socket_t socket() const override { return _socket; }

  ssize_t read(char* bytes, std::size_t size) override {
    if (_unread.empty() && (_received > MaxRequestSize || !Receive())) return -1;
    const std::size_t count = _unread.copy(bytes, size);
    _unread.remove_prefix(count);
    return static_cast<ssize_t>(count);
  }

  ssize_t write(const char* bytes, std::size_t size) override {
    return TEMP_FAILURE_RETRY(::send(_socket, bytes, size, MSG_NOSIGNAL));
  }

  /// Closing with input unread would reset the connection, and the peer might never see our refusal.
  void Finish() {
    ::shutdown(_socket, SHUT_WR);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < deadline && Receive()) continue;
  }

 private:
  bool Receive() {
    const ssize_t count = TEMP_FAILURE_RETRY(::recv(_socket, _buffer.data(), _buffer.size(), 0));
    if (count <= 0) return false;
    _unread = {_buffer.data(), static_cast<std::size_t>(count)};
    _received += count;
    return true;
  }

  int _socket;
  std::array<char, 16384> _buffer;
  std::string_view _unread;
  std::size_t _received = 0;
};

/// Makes the library take every body as plain bytes, and send every answer whole.
void Simplify(httplib::Request& request) {
  for (const char* name : {"Content-Type", "Content-Encoding", "Accept-Encoding"}) request.headers.erase(name);
  request.ranges.clear();
  // It would wait for the body of a POST that states no length.
  if (!request.has_header("Content-Length") && !request.has_header("Transfer-Encoding")) {
    request.set_header("Content-Length", "0");
  }
}

Request Translate(const httplib::Request& source) {
  constexpr std::string_view Scheme = "bearer ";
  Request request{.Method = source.method,
                  .Path = source.path.substr(source.path.starts_with('/')),
                  .Query = {source.params.begin(), source.params.end()},
                  .Body = source.body};
  const std::string authorization = source.get_header_value("Authorization");
  if (ToLower(authorization).starts_with(Scheme)) request.BearerToken = Trim(authorization.substr(Scheme.size()));
  return request;
}

/// An open file, with room for one piece of it.
struct OpenFile {
  explicit OpenFile(const std::filesystem::path& path) : Number(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() {
    if (Number >= 0) ::close(Number);
  }

  int Number;
  std::array<char, 65536> Piece;
};

/// False when the file cannot be opened. One that ends early, or cannot be read, breaks the connection off later, and
/// the client sees a download cut short.
bool SendFile(httplib::Response& response, const std::filesystem::path& path, const std::string& contentType) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  auto file = std::make_shared<OpenFile>(path);
  if (error || file->Number < 0) return false;
  response.set_content_provider(
      size, contentType, [file](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
        const ssize_t count =
            TEMP_FAILURE_RETRY(::pread(file->Number, file->Piece.data(), std::min(length, file->Piece.size()), offset));
        return count > 0 && sink.write(file->Piece.data(), count);
      });
  return true;
}

void Fill(httplib::Response& response, Answer answer) {
  response.status = answer.Status;
  if (answer.File.empty()) {
    response.body = std::move(answer.Body);
    response.set_header("Content-Type", answer.ContentType);
  } else if (!SendFile(response, answer.File, answer.ContentType)) {
    return Fill(response, AnswerFor(404));
  }
  // Many of our GETs change the game.
  response.set_header("Cache-Control", "no-store");
}

}  // namespace

/// Serves one request on each connection, and knows the open ones so that it can break them off.
class HttpHost::Listener final : public httplib::Server {
 public:
  explicit Listener(HttpHost::Handler handler) {
    const Handler serve = [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
      Fill(response, handler(Translate(request)));
    };
    Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
    set_error_handler(Handler([](const httplib::Request&, httplib::Response& response) {
      if (response.body.empty()) Fill(response, AnswerFor(response.status));
    }));
    set_payload_max_length(MaxBodySize);
    set_tcp_nodelay(true);
    // The library's own choice would let a second server share the port.
    set_socket_options([](socket_t socket) {
      const int on = 1;
      ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    });
    new_task_queue = [] { return new httplib::ThreadPool(ThreadCount); };
  }

  int Bind(int port) {
    const int bound = port == 0 ? bind_to_any_port(Loopback) : bind_to_port(Loopback, port) ? port : -1;
    // The library queues five connections, and a sixth caller would have to try again a second later.
    if (bound < 0 || ::listen(svr_sock_, SOMAXCONN) != 0) {
      throw IOException(fmt::format("Cannot listen on {}:{}.", Loopback, port));
    }
    return bound;
  }

  void BreakOffConnections() {
    const std::lock_guard lock(_mutex);
    _isStopping = true;
    for (const int socket : _connections) ::shutdown(socket, SHUT_RDWR);
  }

 private:
  bool process_and_close_socket(socket_t socket) override {
    std::unique_lock lock(_mutex);
    if (!_isStopping) {
      _connections.insert(socket);
      lock.unlock();
      BoundedStream stream(socket);
      bool isClosed = false;
      process_request(stream, true, isClosed, Simplify);
      stream.Finish();
      lock.lock();
      _connections.erase(socket);
    }
    return ::close(socket) == 0;
  }

  std::mutex _mutex;
  std::set<int> _connections;
  bool _isStopping = false;
};

HttpHost::HttpHost(int port, Handler handler)
    : _listener(std::make_unique<Listener>(std::move(handler))),
      _port(_listener->Bind(port)),
      _thread([this] { _listener->listen_after_bind(); }) {
  // Until then, a request to stop would go unheard.
  while (!_listener->is_running()) std::this_thread::yield();
}

HttpHost::~HttpHost() { Stop(); }

void HttpHost::Stop() {
  if (!_thread.joinable()) return;
  _listener->BreakOffConnections();
  _listener->stop();
  _thread.join();
}

}  // namespace Zendra::Vantorra::Server
