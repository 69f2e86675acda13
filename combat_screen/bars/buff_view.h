#pragma once

#include <memory>
#include <string>

#include "combat_scene/model/namespaces.h"
#include "foundation/pools/poolable.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Zendra::Vantorra::Game::Core::Combats {

/// A status effect's icon with its remaining turns or, as a bar's footer, with its name.
class BuffView final : public Component, public IPoolable {
 public:
  static constexpr const char* PoolName = "Buff";

  void SetBuff(std::shared_ptr<Sprite> icon, int cooldown);
  void SetBuff(std::shared_ptr<Sprite> icon, std::string buffName);
  void SetIcon(std::shared_ptr<Sprite> icon);
  void SetCooldown(int cooldown);
  void Show() { Owner().SetActive(true); }
  void Hide() { Owner().SetActive(false); }

  void OnPulledFromPool() override { Show(); }

 private:
  Ref<Image> _icon;
  Ref<Label> _cooldownText;

  BOOST_DESCRIBE_CLASS(BuffView, (Component), (), (), (_icon, _cooldownText))
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
