#pragma once

#include <optional>
#include <string>

#include "foundation/pools/poolable.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Platform {
class Label;
class UiGroup;
}  // namespace Zendra::Vantorra::Platform

namespace Zendra::Vantorra::Game {

class UiBase;

/// A short notice that rises, fades and goes back to its pool.
class TextMessage final : public Component, public IPoolable {
 public:
  static constexpr float EndLocationPositionY = 50;
  static constexpr float HalfAnimationDuration = 1;
  static constexpr float FullAnimationDuration = 2;

  void SetText(std::string text);
  void Show();
  void Hide() { Owner().SetActive(false); }
  void Close() { Hide(); }

  void OnPulledFromPool() override { Owner().SetLocalPosition(Vec3(0)); }

 private:
  Ref<UiGroup> _fadeGroup;
  Ref<Label> _text;

  BOOST_DESCRIBE_CLASS(TextMessage, (Component), (), (), (_fadeGroup, _text))
};

inline constexpr const char* NotEnoughResources = "Not enough resources!";

/// Shows nothing unless the scene has registered the default pool of `TextMessage`. The position is in the world.
void ShowTextMessage(UiBase& view, std::string message, std::optional<Vec3> position = {});
void ShowNotEnoughResources(UiBase& view);

}  // namespace Zendra::Vantorra::Game
