#include "combat_screen/cards/card_parts.h"

#include "combat_screen/cards/shader_ids.h"
#include "commons/guards.h"
#include "platform/assets/register_type.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/meshes/mesh.h"
#include "platform/graphics/renderers/mesh_renderer.h"
#include "platform/graphics/renderers/renderer.h"
#include "platform/timeline/timeline_director.h"
#include "platform/ui/canvas.h"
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

void CardPicture::SetSprite(std::shared_ptr<Sprite> sprite) {
  _sprite = std::move(sprite);
  Owner().GetComponent<Renderer>()->OwnMaterial().SetMainTexture(Deref(_sprite, "The picture's sprite").GetTexture());
}

void CardPicture::OnWake() {
  // A card's icon comes with its ability.
  if (_sprite) SetSprite(_sprite);
}

void CardPicture::OnEnable() {
  _beginFrame = SystemOf<Graphics>().OnBeforeRender.Subscribe([this] { TellShownSize(); });
}

void CardPicture::TellShownSize() {
  const auto canvas = Canvas::Of(Owner());
  const auto renderer = Owner().GetComponent<MeshRenderer>();
  if (!_sprite || !canvas || !renderer->IsLive() || !renderer->SharedMesh()) return;
  // The picture covers the quad: its texels run along the quad's sides, however the quad is turned.
  const Bounds& quad = renderer->SharedMesh()->LocalBounds();
  const Mat4& toWorld = Owner().WorldMatrix();
  const auto seen = [&](float x, float y) {
    return canvas->ToScreenPoint(Vec3(toWorld * Vec4(x, y, quad.Center().z, 1)));
  };
  const Vec2 min(quad.Min), max(quad.Max);
  const Vec2 shown(std::max(glm::distance(seen(min.x, min.y), seen(max.x, min.y)),
                            glm::distance(seen(min.x, max.y), seen(max.x, max.y))),
                   std::max(glm::distance(seen(min.x, min.y), seen(min.x, max.y)),
                            glm::distance(seen(max.x, min.y), seen(max.x, max.y))));
  _sprite->GetTexture()->ShownAt(shown);
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
