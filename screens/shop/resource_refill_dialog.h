#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "foundation/ui/ui_base.h"
#include "platform/container/injected.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/button.h"
#include "services/shops/purchase_service.h"

namespace Zendra::Vantorra::Game {
struct GlobalStateService;
class IGameResourcesIconLoader;
class ResourceCostView;
class UiActiveHandler;
}  // namespace Zendra::Vantorra::Game

namespace Zendra::Vantorra::Game::Screens {

/// A button with a price, which works only while the player can pay.
class PurchaseButton final : public Component {
 public:
  void Initialize(std::function<void()> clickedHandle);
  void Set(const ResourceQuantity& resourceCost);
  void Terminate();

 private:
  void UpdateState(std::int64_t currentResourceAmount);

  Injected<IResourceService> _resourceService;
  Ref<ResourceCostView> _costView;
  Ref<Button> _button;
  Ref<UiActiveHandler> _activeHandler;
  int _resourceCost = 0;
  Subscription _clicked;
  Subscription _amountChanged;

  BOOST_DESCRIBE_CLASS(PurchaseButton, (Component), (), (), (_costView, _button, _activeHandler))
};

struct ResourceRefillState : UiState {
  std::shared_ptr<const Game::PurchaseModel> PurchaseModel;
};

/// Takes the offer that a resource's refill button has just put into the global state.
class ResourceRefillStateFactory final : public UiStateFactoryOf<ResourceRefillState> {
  ResourceRefillState CreateState() override;

  Injected<GlobalStateService> _globalStateService;

  BOOST_DESCRIBE_CLASS(ResourceRefillStateFactory, (UiStateFactory), (), (), ())
};

/// Offers one exchange of a resource for another.
class ResourceRefillDialog final : public UiBaseOf<ResourceRefillState> {
 public:
  void Terminate() override;

 private:
  void InitializeInternal(ResourceRefillState& state) override;
  void OnPurchaseButtonClicked();

  Injected<IResourceService> _resourceService;
  Injected<PurchaseService> _purchaseService;
  Injected<IGameResourcesIconLoader> _iconLoader;
  /// Its authored text is a format, in which {0} is the resource's name.
  Ref<Label> _title;
  Ref<Image> _resourceImage;
  Ref<Label> _resourceAmountText;
  Ref<PurchaseButton> _purchaseButton;
  Ref<Button> _closeButton;

  BOOST_DESCRIBE_CLASS(ResourceRefillDialog, (UiBase), (), (),
                       (_title, _resourceImage, _resourceAmountText, _purchaseButton, _closeButton))
};

}  // namespace Zendra::Vantorra::Game::Screens
