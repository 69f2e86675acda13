/*
 * Fills a status effect's icon and its one label, which holds either a number or a name, so the
 * last call to write it wins.
 */
#include "combat_screen/bars/buff_view.h"

#include <utility>

#include "platform/assets/register_type.h"

namespace Zendra::Vantorra::Game::Core::Combats {

REGISTER_TYPE(BuffView);

void BuffView::SetBuff(std::shared_ptr<Sprite> icon, int cooldown) {
  SetIcon(std::move(icon));
  SetCooldown(cooldown);
}

void BuffView::SetBuff(std::shared_ptr<Sprite> icon, std::string buffName) {
  SetIcon(std::move(icon));
  _cooldownText->SetText(std::move(buffName));
}

void BuffView::SetIcon(std::shared_ptr<Sprite> icon) { _icon->SetSprite(std::move(icon)); }

// A cooldown of 3 shows "3"; 0 or less empties the label.
void BuffView::SetCooldown(int cooldown) { _cooldownText->SetText(cooldown > 0 ? std::to_string(cooldown) : ""); }

}  // namespace Zendra::Vantorra::Game::Core::Combats
