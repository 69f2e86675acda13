/*
 * Relays HTTP requests from a loopback port to a server and spoils chosen ones. Worker threads of
 * the listener run Relay, which records the request, takes a due fault, and then forwards, answers
 * or breaks off. The mutex guards the injections, sightings, server port and healing count, and is
 * not held while a request is forwarded. Heal both clears the faults and wakes the answers being
 * delayed.
 */
#include "tests/support/server/faulty_network.h"

#include <fmt/format.h>
#include <fnmatch.h>
#include <httplib.h>

#include <utility>

#include "commons/collections/lists.h"
#include "commons/errors.h"
#include "commons/net/json_client.h"

namespace Zendra::Vantorra::Server {
namespace {

bool Matches(const std::string& pattern, const std::string& path) {
  return ::fnmatch(pattern.c_str(), path.c_str(), 0) == 0;
}

std::optional<HttpResponseMessage> Forward(const httplib::Request& request, int port) {
  using enum WebRequestMethod;
  const Dictionary<std::string, WebRequestMethod> methods{
      {"GET", Get}, {"PUT", Put}, {"POST", Post}, {"DELETE", Delete}};
  // The target still has the query, which `path` lacks. Of the headers only Authorization is
  // passed on.
  WebRequest copy{request.target, methods.At(request.method)};
  if (!request.body.empty()) copy.Content = HttpContent{request.body};
  if (request.has_header("Authorization")) copy.Headers.Add("Authorization", request.get_header_value("Authorization"));
  try {
    return JsonClient({.BaseAddress = fmt::format("http://127.0.0.1:{}", port)}).Send(copy);
  } catch (const HttpRequestException&) {
    // No answer from the server becomes a broken connection in Relay.
    return std::nullopt;
  }
}

/// Promises more than it sends.
void BreakOffAfter(httplib::Response& response, const std::string& bytes) {
  // Five bytes are announced as 11, and none as 1; the extra one keeps even an empty body
  // incomplete. Returning false then ends the transfer.
  response.set_content_provider(2 * bytes.size() + 1, MimeTypes::ApplicationJson,
                                [bytes](std::size_t, std::size_t, httplib::DataSink& sink) {
                                  sink.write(bytes.data(), bytes.size());
                                  return false;
                                });
}

}  // namespace

class FaultyNetwork::Listener final : public httplib::Server {
 public:
  int Bind() {
    set_tcp_nodelay(true);
    // One request per connection, so a connection that is broken off takes no other request with
    // it.
    set_keep_alive_max_count(1);
    // A delayed answer occupies its thread, so 16 of them at once would hold up all further
    // requests.
    new_task_queue = [] { return new httplib::ThreadPool(16); };
    const int port = bind_to_any_port("127.0.0.1");
    if (port < 0 || ::listen(svr_sock_, SOMAXCONN) != 0) throw IOException("Cannot listen.");
    return port;
  }
};

FaultyNetwork::FaultyNetwork() : _listener(std::make_unique<Listener>()), _port(_listener->Bind()) {
  const auto relay = [this](const httplib::Request& request, httplib::Response& response) { Relay(request, response); };
  _listener->Get(".*", relay).Post(".*", relay).Put(".*", relay).Delete(".*", relay);
  // The constructor waits for the listener to run, because httplib's stop does nothing before that
  // and the destructor's join would not return.
  _thread = std::thread([this] { _listener->listen_after_bind(); });
  while (!_listener->is_running()) std::this_thread::yield();
}

FaultyNetwork::~FaultyNetwork() {
  // Must come first: a delayed answer would otherwise keep its worker, and so the join, waiting
  // for the rest of its time.
  Heal();
  _listener->stop();
  _thread.join();
}

std::string FaultyNetwork::Address() const { return fmt::format("http://127.0.0.1:{}", _port); }

void FaultyNetwork::ConnectTo(int serverPort) {
  const std::lock_guard lock(_mutex);
  _serverPort = serverPort;
}

void FaultyNetwork::Inject(const std::string& path, Fault fault, int times) {
  const std::lock_guard lock(_mutex);
  _injections.push_back({path, fault, times});
}

void FaultyNetwork::Heal() {
  const std::lock_guard lock(_mutex);
  _injections.clear();
  // A count rather than a flag: a request compares it with the value at its arrival. A healing
  // during the forwarding is thus not missed, and an earlier one does not release later requests.
  ++_healings;
  _healed.notify_all();
}

int FaultyNetwork::Count(const std::string& path) const { return static_cast<int>(Bodies(path).size()); }

std::vector<std::string> FaultyNetwork::Bodies(const std::string& path) const {
  const std::lock_guard lock(_mutex);
  std::vector<std::string> bodies;
  for (const Sighting& sighting : _sightings) {
    if (Matches(path, sighting.Path)) bodies.push_back(sighting.Body);
  }
  return bodies;
}

std::vector<std::string> FaultyNetwork::Paths() const {
  const std::lock_guard lock(_mutex);
  return Select(_sightings, &Sighting::Path);
}

void FaultyNetwork::Relay(const httplib::Request& request, httplib::Response& response) {
  std::unique_lock lock(_mutex);
  const std::string path = request.path.substr(1);
  // Recorded before the fault is chosen, so Count and Bodies include requests that the server
  // never gets.
  _sightings.push_back({path, request.body});
  const auto fault = TakeFault(path);
  const auto is = [&](Fault::Kinds kind) { return fault && fault->Kind == kind; };
  // Copied under the lock, since ConnectTo and Heal may change them during the forwarding.
  const int healings = _healings, port = _serverPort;
  lock.unlock();

  if (is(Fault::Kinds::Status)) {
    response.status = fault->StatusCode;
    return;
  }
  auto answer = is(Fault::Kinds::DropRequest) ? std::nullopt : Forward(request, port);
  if (!answer || is(Fault::Kinds::DropAnswer)) return BreakOffAfter(response, "");
  // Of 11 bytes, 5 are sent.
  if (is(Fault::Kinds::CutShort)) return BreakOffAfter(response, answer->Content.substr(0, answer->Content.size() / 2));
  if (is(Fault::Kinds::Rubbish)) *answer = {.StatusCode = 200, .Content = std::string(answer->Content.size(), '?')};
  if (is(Fault::Kinds::Delay)) {
    lock.lock();
    // The server has already done its work here. Waiting releases the mutex, so other requests and
    // Heal can proceed.
    _healed.wait_for(lock, fault->Duration, [&] { return _healings != healings; });
  }
  response.status = answer->StatusCode;
  response.body = std::move(answer->Content);
}

// The caller must hold the mutex. With a status injected twice and then a dropped answer once for
// one path, requests 1 and 2 get the status, 3 loses its answer and 4 passes. An entry with
// `Always` hides later ones for its path until Heal.
std::optional<Fault> FaultyNetwork::TakeFault(const std::string& path) {
  for (Injection& injection : _injections) {
    if (injection.TimesLeft == 0 || !Matches(injection.Path, path)) continue;
    if (injection.TimesLeft != Always) --injection.TimesLeft;
    return injection.Fault;
  }
  return std::nullopt;
}

}  // namespace Zendra::Vantorra::Server
