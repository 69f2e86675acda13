#include "services/cloud/sdk/local_cloud.h"

#include "commons/hashing.h"
#include "commons/system/files.h"
#include "commons/text.h"
#include "foundation/core/application.h"
#include "platform/container/injected.h"
#include "services/cloud/api/telvane_cloud.h"
#include "services/cloud/sdk/asset_cache.h"
#include "services/cloud/sdk/event_file.h"
#include "services/cloud/sdk/notice_view.h"
#include "services/device/device.h"

namespace Zendra::Vantorra::Game {
namespace {

class LocalTosDialog final : public Ostra::TosDialog {
 public:
  LocalTosDialog(std::filesystem::path consentFile, CallbackQueue& callbacks)
      : _consentFile(std::move(consentFile)), _callbacks(callbacks) {}

  void Initialize(std::function<void(State)> onSuccess, Ostra::DialogErrorHandler onError) override {
    std::error_code error;
    const auto state = std::filesystem::exists(_consentFile, error) ? State::TosStateAccepted : State::TosStateUnknown;
    if (error) return _callbacks.Add(std::bind_front(onError, Ostra::DialogError::StorageError, error.message()));
    _callbacks.Add(std::bind_front(onSuccess, state));
  }

  void Show(std::function<void(State)> onDismissed) override {
    NoticeView::Show("Cloud/Terms", [file = _consentFile, &callbacks = _callbacks, onDismissed](bool isAccepted) {
      callbacks.Add(std::bind_front(onDismissed, isAccepted ? State::TosStateAccepted : State::TosStateNotAccepted));
      if (isAccepted) WriteFileAtomically(file, SystemClock::UtcNow().ToString() + '\n');
    });
  }

 private:
  std::filesystem::path _consentFile;
  CallbackQueue& _callbacks;
};

class LocalErasureDialog final : public Ostra::ErasureDialog {
 public:
  explicit LocalErasureDialog(CallbackQueue& callbacks) : _callbacks(callbacks) {}

  void Initialize(std::function<void()> onSuccess, Ostra::DialogErrorHandler) override { _callbacks.Add(onSuccess); }

 private:
  CallbackQueue& _callbacks;
};

class LocalPrivacyWeb final : public Ostra::PrivacyWeb {
 public:
  void OpenCustom(const std::string& locale, const std::string& baseAddress) override {
    if (baseAddress.empty()) return NoticeView::Show("Cloud/Privacy", [](bool) {});
    _links->Open(baseAddress + "?locale=" + UrlEncode(locale));
  }

 private:
  Injected<ILinkOpener> _links;
};

}  // namespace

class LocalCloud::LocalSession final : public Ostra::Session {
 public:
  explicit LocalSession(LocalCloud& cloud) : _cloud(cloud) {}

  void Restore(const std::string& refreshToken, std::function<void()> onSuccess,
               std::function<void(ErrorCode)> onFailure) override {
    const auto error = refreshToken.empty() ? ErrorCode::ErrorInvalidParameters : _cloud.ForcedRestoreError;
    _cloud._callbacks.Add(error ? std::bind_front(onFailure, *error) : onSuccess);
  }

  Ostra::Player GetCurrentPlayer() const override {
    const auto hash = HashStrategy::Sha256().HashToHex("customer " + Device::UniqueIdentifier(_cloud._dataFolder));
    return {hash.substr(0, 16)};
  }

  std::unique_ptr<Ostra::Assets> CreateAssets() override {
    return std::make_unique<AssetCache>(_cloud._httpClient, _cloud._dataFolder / "assets", _cloud._callbacks);
  }
  std::unique_ptr<Ostra::Attribution> CreateAttribution() override { return std::make_unique<Ostra::Attribution>(); }
  std::unique_ptr<Ostra::Ads> CreateAds() override { return std::make_unique<Ostra::Ads>(); }
  std::unique_ptr<Ostra::Analytics> CreateAnalytics() override {
    return std::make_unique<EventFile>(_cloud._dataFolder / AnalyticsFile);
  }
  std::unique_ptr<Ostra::TosDialog> CreateTosDialog(const std::string&) override {
    return std::make_unique<LocalTosDialog>(_cloud._dataFolder / ConsentFile, _cloud._callbacks);
  }
  std::unique_ptr<Ostra::ErasureDialog> CreateErasureDialog(const std::string&) override {
    return std::make_unique<LocalErasureDialog>(_cloud._callbacks);
  }
  std::unique_ptr<Ostra::PrivacyWeb> CreatePrivacyWeb() override { return std::make_unique<LocalPrivacyWeb>(); }

 private:
  LocalCloud& _cloud;
};

void LocalCloud::Update() {
  if (_isActive) _callbacks.Deliver();
}

std::string LocalCloud::ServerProduction() const { return Telvane::Cloud::TelvaneOptions::ProductionServerUrl; }

std::unique_ptr<Ostra::Session> LocalCloud::CreateSession(const Ostra::SessionParameters&) {
  return std::make_unique<LocalSession>(*this);
}

}  // namespace Zendra::Vantorra::Game
