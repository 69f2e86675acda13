#pragma once

#include <functional>
#include <string>

#include "foundation/namespaces.h"
#include "platform/ui/widgets/button.h"

namespace Zendra::Vantorra::Game {

/// A page of the cloud services, such as the terms, on a canvas of its own above the game.
class NoticeView final : public Component {
 public:
  /// The view goes as soon as it is answered.
  static void Show(const std::string& templatePath, std::function<void(bool isAccepted)> onAnswer);

 private:
  Ref<Button> _accept;
  /// Optional.
  Ref<Button> _decline;
  Subscriptions _subscriptions;

  BOOST_DESCRIBE_CLASS(NoticeView, (Component), (), (), (_accept, _decline))
};

}  // namespace Zendra::Vantorra::Game
