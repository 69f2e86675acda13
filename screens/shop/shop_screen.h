#pragma once

#include <string>
#include <vector>

#include "foundation/messaging/messages.h"
#include "foundation/messaging/messenger_service.h"
#include "foundation/ui/legacy/legacy_views.h"
#include "platform/container/injected.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Game::Screens {

/// Switches between the two looks of one of the shop's tabs.
class ShopTab final : public Component {
 public:
  void SetTabActive(bool active);

 private:
  Ref<SceneObject> _selected;
  Ref<SceneObject> _deselected;

  BOOST_DESCRIBE_CLASS(ShopTab, (Component), (), (), (_selected, _deselected))
};

/// A screen of the older registry, whose tabs follow the button messages "ShopTab1", "ShopTab2" and so on.
class ShopScreen final : public Component, public Legacy::IScreen {
 public:
  std::string Id() const override { return _id; }
  void Initialize(std::string id) override;
  void Show() override { Owner().SetActive(true); }
  void Hide() override { Owner().SetActive(false); }
  void Terminate() override {}

 private:
  void OnDestroy() override { _subscriptionToken.Dispose(); }
  void OnButtonEventMessage(const ButtonEventMessage& message);
  void ResetAllShopTabs();

  Injected<IMessengerService> _messengerService;
  std::vector<Ref<ShopTab>> _shopTabs;
  std::string _id;
  Subscription _subscriptionToken;

  BOOST_DESCRIBE_CLASS(ShopScreen, (Component), (), (), (_shopTabs))
};

}  // namespace Zendra::Vantorra::Game::Screens
