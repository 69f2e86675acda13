/*
 * Declares a resource display that binds itself on start from authored fields, or is bound by code
 * through SetResource. It shares ownership of the model shown and ends its amount subscription
 * when destroyed.
 */
#pragma once

#include <memory>
#include <string>

#include "commons/event.h"
#include "foundation/namespaces.h"
#include "platform/container/injected.h"
#include "platform/scene/component.h"

namespace Zendra::Vantorra::Platform {
class Image;
class Label;
}  // namespace Zendra::Vantorra::Platform

namespace Zendra::Vantorra::Game {

class IGameResourcesIconLoader;
class IResourceService;
class ResourceModel;

/// The icon and plain amount of one of the player's balances.
class PlayerResourceItem final : public Component {
 public:
  /// Binds the authored resource.
  void UpdateResource();
  void SetResource(std::shared_ptr<ResourceModel> model);
  // Null until a resource has been bound.
  const std::shared_ptr<ResourceModel>& CurrentResource() const { return _currentResource; }

 private:
  void OnStart() override;
  void OnDestroy() override { _amountChanges.Dispose(); }

  Injected<IResourceService> _resourceService;
  Injected<IGameResourcesIconLoader> _iconLoader;
  Ref<Label> _text;
  Ref<Image> _icon;
  // While false, OnStart binds nothing and a caller has to.
  bool _updateOnStart = false;
  std::string _resourceId;
  // Also compared with the next model, to tell whether the icon must be loaded again.
  std::shared_ptr<ResourceModel> _currentResource;
  Subscription _amountChanges;

  BOOST_DESCRIBE_CLASS(PlayerResourceItem, (Component), (), (), (_text, _icon, _updateOnStart, _resourceId))
};

}  // namespace Zendra::Vantorra::Game
