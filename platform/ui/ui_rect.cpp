/*
 * Places interface rectangles relative to their parents and lays out their contents. Place turns
 * anchors, pivot, position and size into the object's local position and a rectangle around its
 * pivot, and goes on to the rectangles below when that rectangle changes. Such a change also marks
 * the rectangle and its ancestors through InvalidateLayout, and UpdateLayout later follows the
 * marks downwards. Moves made directly on the object are taken over into the anchored position
 * before it is placed again.
 */
#include "platform/ui/ui_rect.h"

#include <map>

#include "platform/assets/register_type.h"
#include "platform/graphics/renderers/renderer.h"
#include "platform/input/pointer_target.h"
#include "platform/ui/drawable.h"
#include "platform/ui/layout/layout_groups.h"

namespace Zendra::Vantorra::Platform {

namespace {

/// Calls `visit` for the nearest rectangles below the object.
template <class Visit>
void ForEachRectBelow(SceneObject& object, Among among, const Visit& visit) {
  // An object without a rectangle is looked through; one with a rectangle ends the descent, so
  // visit must go deeper itself.
  for (int i = 0; i < object.ChildCount(); ++i) {
    SceneObject& child = object.Child(i);
    if (among == Among::Active && !child.IsActiveSelf()) continue;
    if (UiRect* rect = child.FindComponent<UiRect>()) {
      visit(*rect);
    } else {
      ForEachRectBelow(child, among, visit);
    }
  }
}

/// As (min x, min y, max x, max y).
Vec4 ReadAnchors(const Data& data) {
  static const std::map<std::string, Vec4> Stretches{{"Fill", {0, 0, 1, 1}},         {"TopEdge", {0, 1, 1, 1}},
                                                     {"BottomEdge", {0, 0, 1, 0}},   {"LeftEdge", {0, 0, 0, 1}},
                                                     {"RightEdge", {1, 0, 1, 1}},    {"Across", {0, 0.5f, 1, 0.5f}},
                                                     {"Upright", {0.5f, 0, 0.5f, 1}}};
  if (data.IsList() && data.Size() == 4) return data.As<Vec4>();
  if (data.IsText()) {
    if (const auto found = Stretches.find(data.As<std::string>()); found != Stretches.end()) return found->second;
  }
  // Names of stretches were tried first, since Alignment does not cover them here. A single point
  // becomes both corners, hence no stretch.
  const Vec2 point = data.IsText() ? FractionOf(data.As<Alignment>()) : data.As<Vec2>();
  return {point, point};
}

/// A rectangle as content gives it.
struct AuthoredRect {
  struct Anchors {
    Vec4 Value;
    friend void Read(const Data& data, Anchors& anchors) { anchors.Value = ReadAnchors(data); }
  };

  std::optional<Anchors> Anchor;
  std::optional<Anchors> Pivot;
  Vec2 Position{0};
  std::optional<Vec2> Size;
  std::optional<float> Width;
  std::optional<float> Height;
  std::optional<Edges> Margin;
  Platform::Fit Fit = Fit::None;
  float Grow = 0;
  bool Free = false;

  /// Without anchors it is centred along each axis for which it has a size, and fills the other.
  Vec4 AnchorsOrDefault() const {
    if (Anchor) return Anchor->Value;
    // With just a Width this gives (0.5, 0, 0.5, 1): centred across, full height.
    const Vec2 inset(Size || Width || Fit == Fit::Width || Fit == Fit::Both ? 0.5f : 0,
                     Size || Height || Fit == Fit::Height || Fit == Fit::Both ? 0.5f : 0);
    return {inset, 1.0f - inset};
  }
};
BOOST_DESCRIBE_STRUCT(AuthoredRect, (), (Anchor, Pivot, Position, Size, Width, Height, Margin, Fit, Grow, Free))

}  // namespace

REGISTER_TYPE_AS(UiRect, "Rect");
REGISTER_TYPE_AS(UiGroup, "Group");
REGISTER_TYPE_AS(ClipArea, "Clip");

UiRect& UiRect::Of(SceneObject& object) {
  UiRect* rect = object.FindComponent<UiRect>();
  return rect ? *rect : *object.AddComponent<UiRect>();
}

void UiRect::Load(const Data& data) {
  const auto authored = data.As<AuthoredRect>();
  const Vec4 anchors = authored.AnchorsOrDefault();
  _anchorMin = {anchors[0], anchors[1]};
  _anchorMax = {anchors[2], anchors[3]};
  const Vec2 size = authored.Size.value_or(Vec2(100));
  _size = {authored.Width.value_or(size.x), authored.Height.value_or(size.y)};
  _position = authored.Position;
  const Edges margin = authored.Margin.value_or(Edges{});
  for (const int axis : {0, 1}) {
    const float anchor = _anchorMin[axis];
    const bool isAtEdge = !IsStretched(axis) && (anchor == 0 || anchor == 1);
    _pivot[axis] = authored.Pivot ? authored.Pivot->Value[axis] : isAtEdge ? anchor : 0.5f;
    const float low = margin.Low()[axis], high = margin.High()[axis];
    if (IsStretched(axis)) {
      // Margins of 10 and 30 with a pivot of 0.5 give a size of -40 and a shift of 10 - 20 = -10.
      // In a parent 200 wide the result spans 10 to 170. A Size from content is overwritten on
      // this axis.
      _size[axis] = -low - high;
      _position[axis] += low + _size[axis] * _pivot[axis];
    } else if (isAtEdge && authored.Margin) {
      // At anchor 1 with a margin of 10, a size of 100 and a pivot of 0.5, this adds -10 - 50 =
      // -60, which leaves the far edge 10 inside the parent.
      _position[axis] += (anchor == 0 ? low : -high) + _size[axis] * (_pivot[axis] - anchor);
    }
  }
  _fit = authored.Fit;
  _grow = authored.Grow;
  _free = authored.Free;
  // The loaded position now counts as it stands, without the object's earlier movement.
  _isPlaced = false;
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
  _anchorMin = min;
  _anchorMax = max;
  Place();
}

void UiRect::SetPivot(Vec2 pivot) {
  _pivot = pivot;
  Place();
}

Vec2 UiRect::AnchoredPosition() const {
  // Placed at x 90 for a position of -10, an object since moved to 95 reports -5.
  return _isPlaced ? _position + (Vec2(Owner().LocalPosition()) - _placedPosition) : _position;
}

void UiRect::SetAnchoredPosition(Vec2 position) {
  // Absorbs any direct move first; otherwise Place would add it to the new position.
  AdoptObjectPosition();
  _position = position;
  Place();
}

void UiRect::SetSizeDelta(Vec2 size) {
  _size = size;
  Place();
}

void UiRect::SetOffsets(Vec2 min, Vec2 max) {
  _size = max - min;
  SetAnchoredPosition(min + _size * _pivot);
}

void UiRect::StretchToParent() {
  _anchorMin = Vec2(0);
  _anchorMax = Vec2(1);
  SetOffsets(Vec2(0), Vec2(0));
}

Vec2 UiRect::Size() const {
  EnsurePlaced();
  return _placedRect.Size;
}

Rect UiRect::RectInParent() const {
  const Rect local = LocalRect();
  return {local.Min + Vec2(Owner().LocalPosition()), local.Size};
}

void UiRect::SetRectInParent(const Rect& rect) {
  const Rect parent = ParentArea();
  // The reverse of Place: a width of 160, stretched across a parent of 200, becomes -40.
  _size = rect.Size - parent.Size * (_anchorMax - _anchorMin);
  SetAnchoredPosition(rect.At(_pivot) - AnchorPoint(parent));
}

Vec3 UiRect::WorldPoint(Vec2 fraction) const { return Owner().LocalToWorld(Vec3(LocalRect().At(fraction), 0)); }

std::array<Vec3, 4> UiRect::WorldCorners() const {
  return {WorldPoint({0, 0}), WorldPoint({0, 1}), WorldPoint({1, 1}), WorldPoint({1, 0})};
}

void UiRect::KeepInsideParent() {
  const Rect own = RectInParent(), parent = ParentArea();
  // In a parent from 0 to 100, a rectangle of 30 at 80 moves to 70. One of 120 cannot fit and
  // starts at 0, as the outer max favours the low edge.
  const Vec2 inside = glm::max(glm::min(own.Min, parent.Max() - own.Size), parent.Min);
  SetAnchoredPosition(AnchoredPosition() + inside - own.Min);
}

Ref<UiRect> UiRect::ParentRect() const {
  const auto parent = Owner().Parent();
  return parent ? parent->GetComponentInParents<UiRect>() : nullptr;
}

void UiRect::SetFit(Fit fit) {
  _fit = fit;
  InvalidateLayout();
}

float UiRect::ContentWidth() const {
  const Parts& parts = GetParts();
  if (parts.Layout) return parts.Layout->PreferredWidth();
  float width = 0;
  // The last drawable that states a width wins; they are not added up.
  for (const Drawable* drawable : parts.Drawables) width = drawable->PreferredWidth().value_or(width);
  return width;
}

float UiRect::ContentHeight(float width) const {
  const Parts& parts = GetParts();
  if (parts.Layout) return parts.Layout->PreferredHeight(width);
  float height = 0;
  for (const Drawable* drawable : parts.Drawables) height = drawable->PreferredHeight(width).value_or(height);
  return height;
}

void UiRect::LayOutNow(Among among) { Arrange(among, true); }

void UiRect::UpdateLayout() { Arrange(Among::Active, false); }

void UiRect::InvalidateLayout() {
  bool isAffected = true;
  for (UiRect* rect = this; rect;) {
    rect->_needsLayout |= isAffected;
    rect->_needsLayoutBelow = true;
    UiRect* parent = rect->ParentRect().Get();
    // The parent must be laid out again just when its layout group counts this rectangle. Once the
    // chain breaks, higher ancestors get _needsLayoutBelow alone, which lets Arrange find the way
    // down.
    isAffected = isAffected && !rect->_free && parent && parent->GetParts().Layout;
    rect = parent;
  }
}

void UiRect::Arrange(Among among, bool isForced) {
  if (!isForced && !_needsLayoutBelow) return;
  EnsurePlaced();
  if (isForced || _needsLayout) {
    // Width comes first, since the height is asked for at that width.
    if (FitsContent(0)) SetWidth(ContentWidth());
    if (FitsContent(1)) SetHeight(ContentHeight(Width()));
    if (LayoutGroup* layout = GetParts().Layout; layout && layout->IsEnabled()) layout->Arrange();
  }
  ForEachRectBelow(Owner(), among, [&](UiRect& child) { child.Arrange(among, isForced); });
  // Cleared last, since resizing above may set the marks again. Inactive children skipped here
  // mark their ancestors anew in OnEnable.
  _needsLayout = _needsLayoutBelow = false;
}

const UiRect::Parts& UiRect::GetParts() const {
  const auto& components = Owner().Components();
  // Adding or removing a component changes the count; removing one and appending another changes
  // the last. The list holds at least this rectangle, so back() is valid.
  if (components.size() == _partsCount && components.back().get() == _lastPart.Get()) return _parts;
  _partsCount = components.size();
  _lastPart = components.back().get();
  _parts = {};
  for (const auto& owned : components) {
    Component* component = owned.get();
    // One component can fill several roles, hence the separate casts.
    if (auto* drawable = dynamic_cast<Drawable*>(component)) _parts.Drawables.push_back(drawable);
    if (auto* renderer = dynamic_cast<Renderer*>(component)) _parts.Renderers.push_back(renderer);
    if (auto* layout = dynamic_cast<LayoutGroup*>(component)) _parts.Layout = layout;
    if (auto* group = dynamic_cast<UiGroup*>(component)) _parts.Group = group;
    if (auto* clip = dynamic_cast<ClipArea*>(component)) _parts.Clip = clip;
    if (dynamic_cast<IPointerTarget*>(component)) _parts.PointerTarget = component;
  }
  return _parts;
}

void UiRect::OnFieldsAnimated() { Place(); }

void UiRect::OnEnable() {
  EnsurePlaced();
  InvalidateLayout();
}

void UiRect::OnReparented(Keep kept) {
  if (kept == Keep::Local || !_isPlaced) return Place();
  // Solves size and position anew, so the rectangle keeps its present place within the new
  // parent's area.
  SetRectInParent(RectInParent());
}

void UiRect::OnParentChanged() { Place(); }

void UiRect::OnChildrenChanged() {
  if (GetParts().Layout) InvalidateLayout();
}

void UiRect::EnsurePlaced() const {
  if (!_isPlaced) const_cast<UiRect*>(this)->Place();
}

void UiRect::Place() {
  const Rect parent = ParentArea();
  AdoptObjectPosition();
  const bool isFirst = !std::exchange(_isPlaced, true);
  _placedPosition = AnchorPoint(parent) + _position;
  const Vec3 position(_placedPosition, Owner().LocalPosition().z);
  if (position != Owner().LocalPosition()) Owner().SetLocalPosition(position);

  const Vec2 size = parent.Size * (_anchorMax - _anchorMin) + _size;
  const Rect placed{-size * _pivot, size};
  // A move alone leaves the local rectangle, and so the children's area, unchanged; the first
  // placing goes on regardless.
  if (std::exchange(_placedRect, placed) == placed && !isFirst) return;
  InvalidateLayout();
  // Inactive rectangles are included, so that their places also follow the new area.
  ForEachRectBelow(Owner(), Among::All, [](UiRect& child) { child.Place(); });
}

void UiRect::AdoptObjectPosition() {
  // This must come before the next line overwrites the _placedPosition it reads.
  _position = AnchoredPosition();
  _placedPosition = Vec2(Owner().LocalPosition());
}

Rect UiRect::ParentArea() const {
  const auto parent = ParentRect();
  return parent ? parent->LocalRect() : Rect{};
}

// The pivot picks the point between the anchors: with anchors 0 and 1 and a pivot of 0.5 it is the
// parent's middle.
Vec2 UiRect::AnchorPoint(const Rect& parent) const { return parent.At(glm::mix(_anchorMin, _anchorMax, _pivot)); }

void UiComponent::InvalidateLayout() const {
  if (UiRect* rect = Owner().FindComponent<UiRect>()) rect->InvalidateLayout();
}

}  // namespace Zendra::Vantorra::Platform
