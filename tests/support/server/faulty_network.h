#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "commons/namespaces.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace Zendra::Vantorra::Server {

/// Something that goes wrong with a request.
struct Fault {
  enum class Kinds { DropRequest, Status, DropAnswer, CutShort, Rubbish, Delay };

  // The server never sees the request.
  static Fault DropRequest() { return {Kinds::DropRequest}; }
  static Fault Status(int status) { return {Kinds::Status, status}; }

  // The server does its work, and the answer suffers.
  static Fault DropAnswer() { return {Kinds::DropAnswer}; }
  /// The connection breaks after half of the body.
  static Fault CutShort() { return {Kinds::CutShort}; }
  /// A success of the right length whose body is neither JSON nor the file asked for.
  static Fault Rubbish() { return {Kinds::Rubbish}; }
  /// In real time.
  static Fault Delay(std::chrono::milliseconds delay) { return {Kinds::Delay, 0, delay}; }
  /// Until the network is healed.
  static Fault Hold() { return Delay(std::chrono::hours(1)); }

  Kinds Kind;
  int StatusCode = 0;
  std::chrono::milliseconds Duration{};
};

/// Stands between a client and its server, and passes requests on unless a fault is due. A `path` has no leading slash
/// and no query, and "*" in it stands for any text: "combat/resolve", "gachas/*/purchase", "*". For any thread.
class FaultyNetwork {
 public:
  static constexpr int Always = -1;

  FaultyNetwork();
  ~FaultyNetwork();

  std::string Address() const;
  void ConnectTo(int serverPort);

  /// Hits the next so many requests for the path. Faults for one path take their turns in the order given.
  void Inject(const std::string& path, Fault fault, int times = 1);
  void DropAnswerOnce(const std::string& path) { Inject(path, Fault::DropAnswer()); }
  /// Ends every fault, and lets delayed answers go.
  void Heal();

  /// How many requests for the path have come so far, whatever became of them.
  int Count(const std::string& path) const;
  /// Their bodies, oldest first.
  std::vector<std::string> Bodies(const std::string& path) const;
  /// The paths of all requests so far, oldest first.
  std::vector<std::string> Paths() const;

 private:
  class Listener;

  struct Injection {
    std::string Path;
    Server::Fault Fault;
    int TimesLeft;
  };
  struct Sighting {
    std::string Path;
    std::string Body;
  };

  void Relay(const httplib::Request& request, httplib::Response& response);
  std::optional<Fault> TakeFault(const std::string& path);

  mutable std::mutex _mutex;
  std::condition_variable _healed;
  int _healings = 0;
  int _serverPort = 0;
  std::vector<Injection> _injections;
  std::vector<Sighting> _sightings;
  std::unique_ptr<Listener> _listener;
  int _port = 0;
  std::thread _thread;
};

}  // namespace Zendra::Vantorra::Server
