/*
 * Fills rows that are reused through a pool.
 */
#include "foundation/ui/controls/pooled_rows.h"

#include <utility>

#include "platform/assets/register_type.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(ResourceItem);
REGISTER_TYPE(CombatLog);

void ResourceItem::Set(std::shared_ptr<Sprite> sprite, std::optional<std::string> info) {
  _icon->SetEnabled(true);
  _icon->SetSprite(std::move(sprite));
  if (info) _text->SetText(std::move(*info));
}

// Set may leave the text alone, so without this clearing a reused row could show its last user's
// text. The icon stays disabled until Set.
void ResourceItem::OnReturnedToPool() {
  _icon->SetEnabled(false);
  _text->SetText({});
}

void CombatLog::SetLog(std::string text) { _log->SetText(std::move(text)); }

}  // namespace Zendra::Vantorra::Game
