/*
 * Shows the amount and icon of one resource and follows its amount from then on. UpdateResource
 * gets the model for the authored id and passes it to SetResource, which fills the controls and
 * subscribes to the model. OnStart does so unasked when the authored flag is set.
 */
#include "foundation/widgets/player_resource_item.h"

#include <cstdint>
#include <utility>

#include "commons/guards.h"
#include "foundation/loaders/built_in_loaders.h"
#include "foundation/presentation/value_presentation.h"
#include "platform/assets/register_type.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "services/resources/resource_model.h"
#include "services/resources/resource_service.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(PlayerResourceItem);

void PlayerResourceItem::UpdateResource() { SetResource(_resourceService->CreateOrGet(_resourceId)); }

void PlayerResourceItem::SetResource(std::shared_ptr<ResourceModel> model) {
  if (!model) throw ArgumentException("Resource can not be null");
  _text->SetText(ToPresentation(model->Amount()));
  // Binding the same model again skips the icon load. The comparison needs the old model, so the
  // new one is stored afterwards.
  if (model != _currentResource) {
    _icon->SetSprite(_iconLoader->Load(VerifyNotEmpty(model->Blueprint().IconAssetPath, "iconAssetsPath")));
  }
  _currentResource = std::move(model);
  _amountChanges = _currentResource->AmountChanged.Subscribe([this](std::int64_t, std::int64_t amount) {
    if (_text) _text->SetText(ToPresentation(amount));
  });
}

void PlayerResourceItem::OnStart() {
  if (_updateOnStart) UpdateResource();
}

}  // namespace Zendra::Vantorra::Game
