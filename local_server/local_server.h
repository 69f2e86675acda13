#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "commons/date_time.h"
#include "commons/math/random.h"
#include "local_server/http/message.h"

namespace Zendra::Vantorra::Server {

class Realm;

/// Where the build puts the server's content: "../content/server" from the running program.
std::filesystem::path DefaultContentFolder();

/// The file in a data folder that holds the players.
std::filesystem::path SaveFile(const std::filesystem::path& dataFolder);

struct LocalServerOptions {
  /// Holds "records" and "assets".
  std::filesystem::path ContentFolder = DefaultContentFolder();
  /// Where the players are saved. It is created when missing.
  std::filesystem::path DataFolder;
  /// 0 picks a free one.
  int Port = 0;
  bool DebugEndpoints = false;

  // These three are called on the server's threads.
  std::function<DateTime()> Clock = SystemClock::UtcNow;
  /// Seeds the battles and the loot. It must outlive the server.
  ISeedGenerator* Seeds = &SeedGenerator::Instance();
  /// Hears of each request that failed through the server's own fault.
  std::function<void(const std::string& message)> OnError;
};

/// The game server, on the loopback address. It answers on threads of its own from construction until `Stop`.
class LocalServer {
 public:
  /// Fails when the content cannot be read, the saved data cannot be opened or the port is taken.
  explicit LocalServer(LocalServerOptions options);
  ~LocalServer();

  /// "http://127.0.0.1:PORT"
  std::string Address() const;
  int Port() const;

  /// Breaks off every connection. A change under way is completed, though its answer is lost.
  void Stop();

  /// What the server answers a peer that sent these bytes and waited, as a connection would read them, but with no
  /// socket: the answer, the refusal, or nothing while the request is not whole.
  std::optional<Answer> AnswerBytes(std::string_view bytes) const;

  /// Reads or changes the game as a request does: alone, and wholly or not at all.
  void Transact(const std::function<void(Realm&)>& work);

 private:
  struct Parts;
  std::unique_ptr<Parts> _parts;
};

}  // namespace Zendra::Vantorra::Server
