#include "combat_screen/cards/card_parts.h"

#include "combat_screen/cards/shader_ids.h"
#include "commons/guards.h"
#include "platform/assets/register_type.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/renderers/renderer.h"
#include "platform/timeline/timeline_director.h"
#include "platform/ui/sprite.h"

namespace Zendra::Vantorra::Game::Core::Combats {

REGISTER_TYPE(CardAnimationComponent);
REGISTER_TYPE(SetInstancedCardProperties);
REGISTER_TYPE(CardPicture);

void CardAnimationComponent::Play(const std::shared_ptr<TimelineAsset>& timeline) {
  _timelinePlayer->Play(timeline);
  _stop = _timelinePlayer->OnStopped.Subscribe([this] { OnStopped(); });
}

void CardAnimationComponent::PlayUnlessPlaying(const std::shared_ptr<TimelineAsset>& timeline) {
  if (!_timelinePlayer->IsPlaying() || _timelinePlayer->Timeline() != timeline) Play(timeline);
}

void CardAnimationComponent::Cancel() {
  _stop.Dispose();
  _timelinePlayer->SetTimeline(nullptr);
}

void CardAnimationComponent::OnStopped() {
  // The listeners come last, since they may hand the card out again and start another timeline on it.
  Cancel();
  Owner().SetLocalScale(Vec3(1));
  Owner().SetLocalRotation(NoRotation);
  OnAnimationDone();
}

void SetInstancedCardProperties::Initialize(std::vector<Ref<Renderer>> renderers) {
  _renderers = std::move(renderers);
  _lastPositionLeft = _lastPositionRight = std::nullopt;
  PushState();
  PushMarkers();
  if (!_beginFrame) _beginFrame = SystemOf<Graphics>().OnBeforeRender.Subscribe([this] { PreRender(); });
}

void SetInstancedCardProperties::SetCardState(float brightness, float grayscale) {
  _cardBrightness = brightness;
  _cardGrayscale = grayscale;
}

void SetInstancedCardProperties::PreRender() {
  // A card in the pool still lists the pose that another card may hold by now.
  if (!IsLive()) return;
  std::erase(_renderers, nullptr);
  if (_update) PushState();
  PushMarkers();
}

void SetInstancedCardProperties::PushState() {
  for (const auto& renderer : _renderers) {
    renderer->Overrides().SetFloat(ShaderIDs::Brightness, _cardBrightness);
    renderer->Overrides().SetFloat(ShaderIDs::Grayscale, _cardGrayscale);
  }
}

void SetInstancedCardProperties::PushMarkers() {
  if (!_markerLeft || !_markerRight) return;
  const Vec3 left = _markerLeft->Position(), right = _markerRight->Position();
  if (left == _lastPositionLeft && right == _lastPositionRight) return;
  _lastPositionLeft = left;
  _lastPositionRight = right;
  for (const auto& renderer : _renderers) {
    renderer->Overrides().SetVector(ShaderIDs::MarkerLeft, {left, 0});
    renderer->Overrides().SetVector(ShaderIDs::MarkerRight, {right, 0});
  }
}

void CardPicture::OnWake() {
  Owner().GetComponent<Renderer>()->OwnMaterial().SetMainTexture(Deref(_sprite, "The picture's sprite").GetTexture());
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
