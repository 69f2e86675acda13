/*
 * Brings up the main scene and answers the quit messages. Start-up runs in order: listen for
 * button messages, register the list item pools, open the main screen, check the player's
 * progress, and only then try the FTUE behaviour. The quit dialog works through message ids too,
 * because its answers are paired with ids that the same listener handles.
 */
#include "screens/main/main_scene.h"

#include <utility>

#include "commons/enums.h"
#include "foundation/core/log.h"
#include "foundation/messaging/messages.h"
#include "foundation/messaging/messenger_service.h"
#include "foundation/ui/dialogs/generic_dialog.h"
#include "foundation/ui/ui_service.h"
#include "platform/assets/register_type.h"
#include "platform/core/log.h"
#include "services/device/quality_settings_service.h"
#include "services/ftue/ftue_service.h"
#include "services/gateway/api_gateway_client.h"
#include "services/profile/player_profile_service.h"

namespace Zendra::Vantorra::Game::Screens {

REGISTER_TYPE(MainScene);

Routine MainScene::InitializeInternal(std::shared_ptr<MainSceneContext>) {
  _buttonEvents =
      _messengerService->Subscribe<ButtonEventMessage>([this](const auto& message) { QuitGameListener(message); });

  // Stays off until the main screen is open, so that the device does not go to sleep during the
  // loading in between.
  _qualitySettingsService->DisableSleepTimeout();
  _mainSceneListItemPoolInitializer.Initialize();
  // The first read of the abilities brings their cache up to date, which would hold up the first screen to show one.
  Guarded([&] { _gateway->Blueprints().AbilityRepository().GetAll(); });
  OpenMainScreen();
  _qualitySettingsService->EnableSleepTimeout();

  co_await CheckPlayerProgress();
  _ftueService->TryExecuteBehaviour();
}

void MainScene::Terminate() {
  _mainSceneListItemPoolInitializer.Terminate();
  _buttonEvents.Dispose();
  SceneBase::Terminate();
}

void MainScene::OpenMainScreen() {
  // If the start-up overlay is there, it is the one to close, otherwise the overlay of a scene
  // change. Either goes only after the main screen has been created, so no gap shows between them.
  const auto initialOverlay = _uiService->GetById(EnumName(UiId::InitialLoadingOverlay));
  _uiService->CreateAndShow(UiId::MainScreen);
  _cameraObject->SetActive(false);
  _uiService->Close(initialOverlay ? initialOverlay : _uiService->GetById(EnumName(UiId::LoadingOverlay)));
}

Routine MainScene::CheckPlayerProgress() {
  bool hasLeveledUp = false;
  // The handler writes to a local of this coroutine, which works because the subscription is a
  // later local and ends before the flag does. Several changes still open one window.
  const auto watching = _playerProfileService->PlayerProfileModel().LevelUpRewardsChanged.Subscribe(
      [&](const auto&, const auto&) { hasLeveledUp = true; });
  try {
    co_await _playerProfileService->CheckPlayerProgress();
  } catch (const std::exception& error) {
    Log::Instance().Error(error);
  }
  if (hasLeveledUp) _uiService->CreateAndShow(UiId::PlayerLevelUp);
}

void MainScene::QuitGameListener(const ButtonEventMessage& message) {
  if (message.Id == QuitGameSignalMessage) {
    Engine::Current().Quit();
  } else if (message.Id == OpenQuitGameDialogSignalMessage) {
    _dialog = _uiService->CreateAndShow<GenericDialog>(UiId::GenericDialog);
    _dialog->Initialize(QuitGameConfirmationDialogTitle,
                        {{QuitGameConfirmationDialogAccept, QuitGameSignalMessage},
                         {QuitGameConfirmationDialogDenied, CloseQuitGameDialogSignalMessage}});
  } else if (message.Id == CloseQuitGameDialogSignalMessage) {
    // The member is emptied before Close runs, so it does not keep pointing at a closed dialog.
    _uiService->Close(std::exchange(_dialog, nullptr));
  }
}

}  // namespace Zendra::Vantorra::Game::Screens
