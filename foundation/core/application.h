#pragma once

#include <filesystem>
#include <string>

#include "foundation/namespaces.h"
#include "platform/assets/asset.h"

namespace Zendra::Vantorra::Game {

/// "Settings/Application": what this build calls itself.
class ApplicationSettings final : public Asset {
 public:
  static constexpr const char* VantorraIdentifier = "vantorra";

  static const ApplicationSettings& Current();

  /// One build serves two editions, told apart by the identifier.
  bool IsVantorraEdition() const { return Identifier.find(VantorraIdentifier) != std::string::npos; }

  const char* Title() const { return IsVantorraEdition() ? "Vantorra" : "Tarnwick"; }

  std::string Identifier;

  BOOST_DESCRIBE_CLASS(ApplicationSettings, (Asset), (Identifier), (), ())
};

/// Where everything that outlives the run is kept. Whoever starts the game sets it, before any service is made.
const std::filesystem::path& PersistentDataFolder();
void SetPersistentDataFolder(std::filesystem::path folder);

/// Opens web, mail and store links outside the game.
class ILinkOpener {
 public:
  virtual ~ILinkOpener() = default;
  virtual void Open(const std::string& address) = 0;
};

/// Hands the address to the desktop's opener, as one argument. What that cannot open is logged for the player to see.
class SystemLinkOpener final : public ILinkOpener {
 public:
  explicit SystemLinkOpener(std::string program = "xdg-open") : _program(std::move(program)) {}

  /// Anything but an http, https, mailto or market address is an argument error.
  void Open(const std::string& address) override;

 private:
  std::string _program;
};

namespace MarketplaceRedirector {
/// Opens the application's store page.
void Redirect();
}  // namespace MarketplaceRedirector

}  // namespace Zendra::Vantorra::Game
