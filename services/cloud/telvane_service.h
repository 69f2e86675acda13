#pragma once

#include <memory>
#include <string>

#include "foundation/assets/cloud_assets.h"
#include "platform/tasks/task.h"
#include "services/cloud/sdk/ostra.h"

namespace Zendra::Vantorra::Platform {
class InjectionContainer;
}

namespace Zendra::Vantorra::Game {

class AuthService;
struct TelvaneSettings;

/// The player's session with the cloud services.
class ITelvaneService : public ICloudAssetsSource {
 public:
  /// None before Start.
  virtual Ostra::Session* TelvaneSession() = 0;
  /// None until the session is restored.
  virtual Ostra::Analytics* TelvaneAnalytics() = 0;

  /// After the login. Fails when the session is refused.
  virtual Task<> Start() = 0;
  virtual void OpenPrivacyWeb() = 0;
  /// Whether the terms of service are accepted, after asking if they were not.
  virtual Task<bool> HandleRequiredConsents(std::string locale) = 0;
  virtual Task<bool> HandleEraser(std::string locale) = 0;
};

class TelvaneService final : public ITelvaneService {
 public:
  TelvaneService(const TelvaneSettings& telvaneSettings, AuthService& authService, Ostra::Application& application)
      : _telvaneSettings(telvaneSettings), _authService(authService), _application(application) {}

  bool IsTelvaneInitialized() const { return _session != nullptr; }

  Ostra::Assets* TelvaneAssets() override { return _assets.get(); }
  Ostra::Session* TelvaneSession() override { return _session.get(); }
  Ostra::Analytics* TelvaneAnalytics() override { return _analytics.get(); }
  Ostra::Attribution* TelvaneAttribution() { return _attribution.get(); }
  Ostra::Ads* TelvaneAds() { return _ads.get(); }

  Task<> Start() override;
  void OpenPrivacyWeb() override;
  Task<bool> HandleRequiredConsents(std::string locale) override;
  Task<bool> HandleEraser(std::string locale) override;

 private:
  void OnSessionRestored();

  const TelvaneSettings& _telvaneSettings;
  AuthService& _authService;
  Ostra::Application& _application;
  std::unique_ptr<Ostra::Session> _session;
  std::unique_ptr<Ostra::Assets> _assets;
  std::unique_ptr<Ostra::Attribution> _attribution;
  std::unique_ptr<Ostra::Ads> _ads;
  std::unique_ptr<Ostra::Analytics> _analytics;
};

struct TelvaneInstaller {
  static void InstallBindings(InjectionContainer& container);
};

}  // namespace Zendra::Vantorra::Game
