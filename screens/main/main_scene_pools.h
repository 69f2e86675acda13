#pragma once

#include "foundation/namespaces.h"
#include "foundation/ui/controls/text_message.h"

namespace Zendra::Vantorra::Game::Screens {

/// Registers the pools from which the screens of the scene "Main" take their list items.
class MainSceneListItemPoolInitializer {
 public:
  void Initialize();
  /// Views that are still handed out are destroyed when they come back.
  void Terminate();

 private:
  Ref<TextMessage> _textMessage;

  BOOST_DESCRIBE_CLASS(MainSceneListItemPoolInitializer, (), (), (), (_textMessage))
};

}  // namespace Zendra::Vantorra::Game::Screens
