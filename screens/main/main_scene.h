/*
 * Holds what the main scene needs until Terminate: the pools of list items, the camera object and
 * the button subscription. The quit constants belong together: one id opens the dialog, and its
 * two answers are paired with the other two ids, which QuitGameListener handles as well.
 */
#pragma once

#include "commons/event.h"
#include "foundation/scenes/scene_base.h"
#include "platform/container/injected.h"
#include "screens/main/main_scene_pools.h"

namespace Zendra::Vantorra::Game {
class ApiGatewayClient;
class FtueService;
class GenericDialog;
class IMessengerService;
class IPlayerProfileService;
class IUiService;
class QualitySettingsService;
struct ButtonEventMessage;
}  // namespace Zendra::Vantorra::Game

namespace Zendra::Vantorra::Game::Screens {

// Carries nothing beyond the base context; it gives SceneBaseOf a type of its own for this scene.
struct MainSceneContext : SceneContext {};

/// The root of the scene "Main", in which everything outside a battle happens. It is loaded anew after each battle.
class MainScene final : public SceneBaseOf<MainSceneContext> {
 public:
  static constexpr const char* QuitGameConfirmationDialogTitle = "Are you sure that you want to exit the game?";
  static constexpr const char* QuitGameConfirmationDialogAccept = "Yes";
  static constexpr const char* QuitGameConfirmationDialogDenied = "No";
  static constexpr const char* OpenQuitGameDialogSignalMessage = "OpenQuitGameConfirmationDialog";
  static constexpr const char* CloseQuitGameDialogSignalMessage = "CloseQuitGameConfirmationDialog";
  static constexpr const char* QuitGameSignalMessage = "QuitGame";

  void Terminate() override;

  // The reference is valid only as long as the scene object itself.
  const MainSceneListItemPoolInitializer& GetMainSceneListItemPoolInitializer() const {
    return _mainSceneListItemPoolInitializer;
  }

 private:
  Routine InitializeInternal(std::shared_ptr<MainSceneContext> context) override;
  void OpenMainScreen();
  Routine CheckPlayerProgress();
  void QuitGameListener(const ButtonEventMessage& message);

  MainSceneListItemPoolInitializer _mainSceneListItemPoolInitializer;
  // Switched off once the main screen has been created.
  Ref<SceneObject> _cameraObject;

  Injected<IUiService> _uiService;
  Injected<IMessengerService> _messengerService;
  Injected<IPlayerProfileService> _playerProfileService;
  Injected<FtueService> _ftueService;
  Injected<QualitySettingsService> _qualitySettingsService;
  Injected<ApiGatewayClient> _gateway;
  // Set when the quit dialog is opened through this scene, and emptied when its closing message
  // arrives.
  Ref<GenericDialog> _dialog;
  // The handler captures this scene, so Terminate disposes of it.
  Subscription _buttonEvents;

  BOOST_DESCRIBE_CLASS(MainScene, (SceneBase), (), (), (_mainSceneListItemPoolInitializer, _cameraObject))
};

}  // namespace Zendra::Vantorra::Game::Screens
