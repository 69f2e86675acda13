#pragma once

#include "commons/event.h"
#include "foundation/namespaces.h"
#include "platform/container/service_roles.h"
#include "platform/scene/component.h"

namespace Zendra::Vantorra::Game {

class IMessengerService;
class IUiService;

/// The back key does nothing while one of these is live.
class BackKeyBlocker final : public Component {
 public:
  /// A battle still offers its exit dialog: the battle's loading screen sets this, since it is the only way out then.
  bool LetsBattleBeLeft() const { return _letsBattleBeLeft; }

 private:
  bool _letsBattleBeLeft = false;

  BOOST_DESCRIBE_CLASS(BackKeyBlocker, (Component), (), (), (_letsBattleBeLeft))
};

/// The back key. It closes the top view; in a battle it first asks for the exit dialog.
class AndroidButtonListener final : public IInitializable, public ITickable {
 public:
  static constexpr const char* OpenCloseCombatDialogMessage = "OpenQuitGameConfirmationDialog";

  /// The back key found only a root view to close. What a root shows besides its views, such as a map, may go then.
  Event<> OnBackAtRoot;

  AndroidButtonListener(IMessengerService& messengerService, IUiService& uiService)
      : _messengerService(messengerService), _uiService(uiService) {}

  void Initialize() override;
  void Tick() override;

 private:
  IMessengerService& _messengerService;
  IUiService& _uiService;
  Subscription _buttonEvents;
  bool _isCombatClosePopupOpen = false;
};

}  // namespace Zendra::Vantorra::Game
