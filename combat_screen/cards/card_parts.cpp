#include "combat_screen/cards/card_parts.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "combat_screen/cards/shader_ids.h"
#include "commons/guards.h"
#include "platform/assets/register_type.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/meshes/mesh.h"
#include "platform/graphics/renderers/mesh_renderer.h"
#include "platform/graphics/renderers/renderer.h"
#include "platform/graphics/texture.h"
#include "platform/timeline/timeline_director.h"
#include "platform/ui/canvas.h"
#include "platform/ui/sprite.h"

namespace Zendra::Vantorra::Game::Core::Combats {
namespace {

/// The quad as a ring of four trapezoids around the part that shows `hole` of its texture, each point where the quad
/// has it. Null for a mesh that is not one quad across its whole texture.
std::shared_ptr<Mesh> RingOf(const MeshData& quad, Vec2 holeMin, Vec2 holeMax) {
  if (quad.Vertices.size() != 4 || quad.Indices.size() != 6) return nullptr;
  const auto corner = [&](Vec2 uv) -> const MeshVertex* {
    const auto found = std::ranges::find(quad.Vertices, uv, &MeshVertex::Uv);
    return found == quad.Vertices.end() ? nullptr : &*found;
  };
  const MeshVertex *low = corner({0, 0}), *right = corner({1, 0}), *up = corner({0, 1});
  if (!low || !right || !up || !corner({1, 1})) return nullptr;
  const Vec3 across = right->Position - low->Position, upwards = up->Position - low->Position;

  MeshData ring;
  // Clockwise in the texture, outside and then inside.
  for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), holeMin, Vec2(holeMin.x, holeMax.y), holeMax,
                        Vec2(holeMax.x, holeMin.y)}) {
    MeshVertex vertex = *low;
    vertex.Uv = uv;
    vertex.Position = low->Position + across * uv.x + upwards * uv.y;
    ring.Vertices.push_back(vertex);
  }
  for (std::uint32_t side = 0; side < 4; ++side) {
    const std::uint32_t next = (side + 1) % 4;
    ring.AddQuad(side, side + 4, next + 4, next);
  }
  // The quad's triangles face the side from which they run clockwise in its texture, or the other way round.
  const auto turn = [&](std::span<const std::uint32_t> triangle, const std::vector<MeshVertex>& vertices) {
    const Vec2 a = vertices[triangle[0]].Uv, b = vertices[triangle[1]].Uv, c = vertices[triangle[2]].Uv;
    const Vec2 ab = b - a, ac = c - a;
    return ab.x * ac.y - ab.y * ac.x > 0;
  };
  if (turn(quad.Indices, quad.Vertices) != turn(ring.Indices, ring.Vertices)) std::ranges::reverse(ring.Indices);
  return std::make_shared<Mesh>(std::move(ring));
}

}  // namespace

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
  _ring = nullptr;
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
  const float sides[4] = {
      glm::distance(seen(min.x, min.y), seen(max.x, min.y)), glm::distance(seen(min.x, max.y), seen(max.x, max.y)),
      glm::distance(seen(min.x, min.y), seen(min.x, max.y)), glm::distance(seen(max.x, min.y), seen(max.x, max.y))};
  _sprite->GetTexture()->ShownAt({std::max(sides[0], sides[1]), std::max(sides[2], sides[3])});
  ChooseMesh(*renderer, {std::min(sides[0], sides[1]), std::min(sides[2], sides[3])});
}

void CardPicture::ChooseMesh(MeshRenderer& renderer, Vec2 leastShown) {
  const auto& clear = _sprite->ClearMiddle();
  if (!clear && !_quad) return;
  if (!_quad) _quad = renderer.SharedMesh();
  std::shared_ptr<Mesh> chosen = _quad;
  if (clear && glm::all(glm::greaterThan(leastShown, Vec2(0)))) {
    // Other cards may show the texture larger later in the frame; its copy then grows, each of its texels covering
    // less of the picture, and the margin more of them.
    const Vec2 stored = _sprite->GetTexture()->StoredSize(), size = _sprite->Size();
    const Vec2 margin = TexelsReached(std::max(stored.x / leastShown.x, stored.y / leastShown.y)) * size / stored;
    if (!_ring || margin != _ringMargin) {
      const Vec2 low = (clear->Low() + margin) / size, high = Vec2(1) - (clear->High() + margin) / size;
      // The hole's corners move towards its middle.
      const Vec2 holeMin(HeldByHalves(low.x, true), HeldByHalves(low.y, true)),
          holeMax(HeldByHalves(high.x, false), HeldByHalves(high.y, false));
      _ring = glm::all(glm::lessThan(low, high)) ? RingOf(_quad->Contents(), holeMin, holeMax) : nullptr;
      _ringMargin = margin;
    }
    if (_ring) chosen = _ring;
  }
  if (renderer.SharedMesh() != chosen) renderer.SetSharedMesh(std::move(chosen));
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
