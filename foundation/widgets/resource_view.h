#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "commons/event.h"
#include "foundation/loaders/built_in_loaders.h"
#include "foundation/ui/controls/view_base.h"
#include "foundation/ui/ui_id.h"
#include "platform/container/injected.h"
#include "platform/core/color.h"

namespace Zendra::Vantorra::Platform {
class Button;
class Image;
class Label;
}  // namespace Zendra::Vantorra::Platform

namespace Zendra::Vantorra::Game {

class IResourceService;
class ResourceModel;

/// Follows one of the player's balances: its icon, amount and time to the next recharge. Each part is optional.
class ResourceView : public ViewBase {
 public:
  void Set(std::shared_ptr<ResourceModel> model);
  const std::shared_ptr<ResourceModel>& Resource() const { return _resource; }

 protected:
  virtual void SetAmountText(std::string text);
  void OnDestroy() override { _changes.Clear(); }

  Ref<Label> _text;

 private:
  void Refresh();
  void UpdateRechargeText() const;

  Ref<Image> _icon;
  Ref<Label> _timeUntilRechargeText;
  std::shared_ptr<ResourceModel> _resource;
  GameResourcesIconLoader _iconLoader;
  Subscriptions _changes;

  BOOST_DESCRIBE_CLASS(ResourceView, (ViewBase), (), (_text), (_icon, _timeUntilRechargeText))
};

/// A price, marked while the player cannot pay it. Its button then explains where to get more.
class ResourceCostView final : public ResourceView {
 public:
  void Set(std::shared_ptr<ResourceModel> model, std::int64_t expectedAmount);

 private:
  void OnWake() override;
  void SetAmountText(std::string text) override;
  std::int64_t OwnedAmount() const;

  Ref<Button> _button;
  /// In both formats {0} is the amount owned and {1} the price.
  std::string _defaultFormat = "{1}";
  std::string _unavailableFormat = "<color=#F00>{1}</color>";
  Color _defaultColor = Color::White();
  Color _notEnoughResourceColor{1, 0, 0, 1};
  std::int64_t _expectedAmount = 0;
  Subscription _click;

  BOOST_DESCRIBE_CLASS(ResourceCostView, (ResourceView), (), (),
                       (_button, _defaultFormat, _unavailableFormat, _defaultColor, _notEnoughResourceColor))
};

/// Binds its view to an authored resource, and its button to the place where that is refilled.
class ResourceViewController final : public ViewControllerBase<ResourceView> {
  void OnStart() override;

  Injected<IResourceService> _resourceService;
  std::string _resource;
  Ref<Button> _optionalRefillButton;
  UiId _redirectionTargetUi = UiId::MerchantDialog;
  Subscription _click;

  BOOST_DESCRIBE_CLASS(ResourceViewController, (ViewControllerBase<ResourceView>), (), (),
                       (_resource, _optionalRefillButton, _redirectionTargetUi))
};

}  // namespace Zendra::Vantorra::Game
