#include "services/cloud/telvane_service.h"

#include "commons/enums.h"
#include "commons/guards.h"
#include "foundation/core/application.h"
#include "foundation/core/log.h"
#include "platform/container/container.h"
#include "platform/scene/world.h"
#include "services/cloud/sdk/local_cloud.h"
#include "services/cloud/telvane_settings.h"
#include "services/gateway/auth_service.h"

namespace Zendra::Vantorra::Game {
namespace {

/// Pumps the cloud services every frame, and tells them of pauses. Only the first one stays.
class TelvaneBehaviourHelper final : public Component {
 public:
  explicit TelvaneBehaviourHelper(Ostra::Application& application) : _application(application) {}

 private:
  void OnWake() override {
    bool isOnlyOne = true;
    SystemOf<World>().Walk(Among::All, [&](SceneObject& object) {
      return isOnlyOne = &object == &Owner() || !object.FindComponent<TelvaneBehaviourHelper>();
    });
    if (!isOnlyOne) return Owner().Destroy();
    Owner().KeepAcrossScenes();
    _pauses = Engine::Current().OnPause.Subscribe(
        [this](bool isPaused) { isPaused ? _application.Suspend() : _application.Activate(); });
  }

  void OnUpdate() override { _application.Update(); }

  Ostra::Application& _application;
  Subscription _pauses;
};

Ostra::DialogErrorHandler RefuseOnError(CompletionSource<bool> answer) {
  return [answer](Ostra::DialogError code, const std::string& message) {
    Log::Instance().Error(fmt::format("{}   {}", EnumName(code), message));
    answer.TrySetResult(false);
  };
}

}  // namespace

Task<> TelvaneService::Start() {
  Log::Instance().Info("Using telvane id " + _telvaneSettings.ClientId);
  SceneObject::Create("TelvaneHelper")->AddComponent<TelvaneBehaviourHelper>(_application);
  _application.Initialize(_telvaneSettings.PublisherName, _telvaneSettings.ProductName);
  _session = _application.CreateSession(IdentifySessionBuilder::Build(_telvaneSettings, _application));

  const CompletionSource<> restored;
  const auto onSuccess = [this, restored] {
    OnSessionRestored();
    restored.TrySetResult();
  };
  _session->Restore(_authService.RefreshToken(), onSuccess, [restored](Ostra::Session::ErrorCode code) {
    Log::Instance().Error(fmt::format("Cannot create session: {}", EnumName(code)));
    restored.TrySetException(std::make_exception_ptr(InvalidOperationException("The session was refused.")));
  });
  return restored.GetTask();
}

void TelvaneService::OnSessionRestored() {
  _assets = _session->CreateAssets();
  _attribution = _session->CreateAttribution();
  _ads = _session->CreateAds();
  _ads->StartSession();
  _analytics = _session->CreateAnalytics();
}

void TelvaneService::OpenPrivacyWeb() {
  if (IsTelvaneInitialized()) _session->CreatePrivacyWeb()->OpenCustom("en-US", _telvaneSettings.PrivacyAddress);
}

Task<bool> TelvaneService::HandleRequiredConsents(std::string locale) {
  using State = Ostra::TosDialog::State;
  const auto dialog = Deref(_session).CreateTosDialog(locale);
  const CompletionSource<bool> answer;
  const auto conclude = [answer](State state) { answer.TrySetResult(state == State::TosStateAccepted); };
  dialog->Initialize([&](State state) { state == State::TosStateAccepted ? conclude(state) : dialog->Show(conclude); },
                     RefuseOnError(answer));
  co_return co_await answer.GetTask();
}

Task<bool> TelvaneService::HandleEraser(std::string locale) {
  const auto dialog = Deref(_session).CreateErasureDialog(locale);
  const CompletionSource<bool> answer;
  dialog->Initialize([answer] { answer.TrySetResult(true); }, RefuseOnError(answer));
  co_return co_await answer.GetTask();
}

void TelvaneInstaller::InstallBindings(InjectionContainer& container) {
  container.Single<TelvaneSettings>([](InjectionContainer&) { return TelvaneSettingsLoader::Load(); });
  container
      .Single<LocalCloud>([](InjectionContainer& services) {
        return std::make_shared<LocalCloud>(services.Resolve<IHttpClient>(), PersistentDataFolder());
      })
      .As<Ostra::Application>();
  container.Single<TelvaneService, TelvaneSettings, AuthService, Ostra::Application>()
      .As<ITelvaneService, ICloudAssetsSource>();
}

}  // namespace Zendra::Vantorra::Game
