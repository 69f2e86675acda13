#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <future>
#include <thread>

#include "apps/game/data_folder.h"
#include "commons/net/json_client.h"
#include "commons/text.h"
#include "foundation/core/application.h"
#include "foundation/core/log.h"
#include "local_server/local_server.h"
#include "platform/core/engine.h"
#include "platform/core/heap.h"
#include "platform/core/stop_signals.h"
#include "platform/graphics/window.h"
#include "platform/sound/sound_engine.h"
#include "services/cloud/telvane_settings.h"
#include "shell/startup/launch.h"

namespace Zendra::Vantorra::App {
namespace {

using namespace Game;

struct Options {
  Shell::LaunchOptions Launch;
  std::filesystem::path DataRoot = DataFolder::DefaultRoot();
  WindowOptions Window;
  LogLevel Level = LogLevel::Error;
};

glm::ivec2 ParseWindowSize(const std::string& text) {
  const auto sides = Split(text, 'x');
  const glm::ivec2 size{TryParseNumber<int>(sides.front()).value_or(0), TryParseNumber<int>(sides.back()).value_or(0)};
  if (sides.size() != 2 || size.x < 640 || size.y < 360 || std::max(size.x, size.y) > 8192) {
    throw CLI::ValidationError("--window", "expected a size from 640x360 to 8192x8192, such as 1280x720");
  }
  return size;
}

void Describe(CLI::App& app, Options& options) {
  const std::map<std::string, LogLevel> levels{
      {"info", LogLevel::Info}, {"warning", LogLevel::Warning}, {"error", LogLevel::Error}};
  const auto checkAddress = [](const std::string& address) {
    return address.starts_with("http://") || address.starts_with("https://") ? "" : "expected an http or https address";
  };
  app.add_option("--server", options.Launch.ServerAddress, "Play on this game server instead of the local one")
      ->option_text("URL")
      ->check(checkAddress);
  app.add_option("--data-dir", options.DataRoot, "Where progress is saved; by default " + options.DataRoot.string())
      ->option_text("DIR");
  app.add_option("--app-id", options.Launch.ApplicationId,
                 "The edition: Vantorra if it contains \"vantorra\", else Tarnwick")
      ->option_text("ID");
  app.add_option_function<std::string>(
         "--window", [&](const std::string& text) { options.Window.Size = ParseWindowSize(text); },
         "The window's size; by default 1280x720")
      ->option_text("WxH");
  app.add_option_function<std::string>(
         "--log-level",
         [&options, levels](const std::string& text) {
           const auto level = levels.find(ToLower(text));
           if (level == levels.end()) throw CLI::ValidationError("--log-level", "expected info, warning or error");
           options.Level = level->second;
         },
         "info, warning or error (the default)")
      ->option_text("LEVEL");
  app.add_option("--scene", options.Launch.FirstScene,
                 "For developers: start in CombatHybrid, CombatClassic or TestingRoom")
      ->option_text("NAME")
      ->check(CLI::IsMember({"CombatHybrid", "CombatClassic", "TestingRoom"}));
}

std::unique_ptr<Server::LocalServer> StartLocalServer(const DataFolder& data) {
  data.CheckLocalSave();
  return std::make_unique<Server::LocalServer>(Server::LocalServerOptions{
      .DataFolder = data.LocalServer(),
      .OnError = [](const std::string& message) { Log::Instance().Error("Local server: " + message); }});
}

/// Starts the local server on a thread of its own, which is made before the graphics driver is loaded: making a
/// thread waits while another loads a library, and the driver's are large. Whether the server is needed is told once
/// the settings are read; one that is not asked for is called off.
///
/// The thread then loads the HTTP library, which the first request needs soon after the window opens: by then the
/// driver's thread has loaded its own libraries, so neither waits on the other.
class LocalServerStart {
 public:
  explicit LocalServerStart(const DataFolder& data)
      : _thread([this, &data, isNeeded = _isNeeded.get_future()]() mutable {
          try {
            _server.set_value(isNeeded.get() ? StartLocalServer(data) : nullptr);
          } catch (...) {
            _server.set_exception(std::current_exception());
          }
          try {
            Commons::System::JsonClient::Prepare();
          } catch (const std::exception&) {
            // The first client asks again, and says why it cannot start.
          }
        }) {}
  LocalServerStart(const LocalServerStart&) = delete;
  ~LocalServerStart() { Decide(false); }

  void Begin() { Decide(true); }
  /// Waits for the server that `Begin` started.
  std::unique_ptr<Server::LocalServer> Get() { return _starting.get(); }

 private:
  void Decide(bool isNeeded) {
    if (!std::exchange(_isDecided, true)) _isNeeded.set_value(isNeeded);
  }

  std::promise<bool> _isNeeded;
  bool _isDecided = false;
  std::promise<std::unique_ptr<Server::LocalServer>> _server;
  std::future<std::unique_ptr<Server::LocalServer>> _starting = _server.get_future();
  std::jthread _thread;
};

void Play(Options options) {
  Log::Instance().SetLogLevel(options.Level);
  const DataFolder data(options.DataRoot);
  LocalServerStart starting(data);
  Window::PrepareDriver();
  // The game logs its last events while it ends, so these two outlive the engine.
  std::unique_ptr<Server::LocalServer> localServer;
  std::optional<Window> window;
  Engine engine;
  SystemOf<SoundEngine>().UseDevice();

  auto& launch = options.Launch;
  Shell::ApplySettings(launch);
  if (launch.ServerAddress.empty()) launch.ServerAddress = TelvaneSettingsLoader::Load()->ServerAddress;
  launch.DataFolder = data.Client(launch.ServerAddress);

  // Both take a while, and neither needs the other.
  const bool isLocal = launch.ServerAddress.empty();
  if (isLocal) starting.Begin();
  options.Window.Title = ApplicationSettings::Current().Title();
  window.emplace(options.Window);
  if (isLocal) {
    localServer = starting.Get();
    launch.ServerAddress = localServer->Address();
  }

  Shell::Launch(launch);
  engine.Run();
}

}  // namespace
}  // namespace Zendra::Vantorra::App

int main(int count, char** arguments) {
  using namespace Zendra::Vantorra::App;
  Zendra::Vantorra::Platform::TuneHeap();
  Zendra::Vantorra::Platform::Window::PrepareEnvironment();
  CLI::App app("Vantorra: collect heroes and lead them into card battles.");
  Options options;
  Describe(app, options);
  CLI11_PARSE(app, count, arguments);
  // Before any thread starts. A stop is obeyed also while start-up waits on a call that holds the main thread.
  const Zendra::Vantorra::Platform::StopSignals stopSignals;
  try {
    Play(options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "Vantorra cannot start. {}\n", error.what());
    return 1;
  }
}
