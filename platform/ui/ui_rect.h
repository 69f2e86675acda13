#pragma once

#include <array>
#include <vector>

#include "platform/scene/scene_object.h"
#include "platform/ui/layout/placement.h"

namespace Zendra::Vantorra::Platform {

class ClipArea;
class Drawable;
class LayoutGroup;
class Renderer;
class UiGroup;

/// An object's rectangle in the interface, "Rect" in content. Its anchors are fractions of the nearest rectangle
/// above it; y points up. The pivot is the object's position, so moving the object moves the rectangle too.
class UiRect final : public Component {
 public:
  /// Changes how it and its children are drawn, but not where they are: for presses and entrances.
  struct Look {
    Vec2 Offset{0};
    float Scale = 1;
    float Alpha = 1;
  };

  /// The other components of the object that matter to the canvas.
  struct Parts {
    std::vector<Drawable*> Drawables;
    std::vector<Renderer*> Renderers;
    LayoutGroup* Layout = nullptr;
    UiGroup* Group = nullptr;
    ClipArea* Clip = nullptr;
    Component* PointerTarget = nullptr;
  };

  /// The object's own; one that fills its parent is added if there is none.
  static UiRect& Of(SceneObject& object);

  Vec2 AnchorMin() const { return _anchorMin; }
  Vec2 AnchorMax() const { return _anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return _pivot; }
  void SetPivot(Vec2 pivot);
  /// From the anchors to the pivot.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  /// The size, less the span of the anchors.
  Vec2 SizeDelta() const { return _size; }
  void SetSizeDelta(Vec2 size);
  /// From the lower anchors to the bottom left corner, and from the upper anchors to the top right one.
  Vec2 OffsetMin() const { return AnchoredPosition() - _size * _pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + _size; }
  void SetOffsets(Vec2 min, Vec2 max);
  void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
  void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
  void StretchToParent();

  Vec2 Size() const;
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  /// Under the present anchors.
  void SetSize(Vec2 size) { SetSizeDelta(size - (Size() - _size)); }
  void SetWidth(float width) { SetSize({width, Height()}); }
  void SetHeight(float height) { SetSize({Width(), height}); }

  /// Seen from its own pivot.
  Rect LocalRect() const { return {-Size() * _pivot, Size()}; }
  /// Seen from the parent's pivot, without its own scale and rotation.
  Rect RectInParent() const;
  void SetRectInParent(const Rect& rect);
  /// (0.5, 1) is the top centre.
  Vec3 WorldPoint(Vec2 fraction) const;
  /// Bottom left, top left, top right, bottom right.
  std::array<Vec3, 4> WorldCorners() const;
  /// Moves it no further than needed.
  void KeepInsideParent();
  Ref<UiRect> ParentRect() const;

  bool IsStretched(int axis) const { return _anchorMin[axis] != _anchorMax[axis]; }
  bool FitsContent(int axis) const { return _fit == Fit::Both || _fit == (axis == 0 ? Fit::Width : Fit::Height); }
  void SetFit(Fit fit);
  /// Its share of the room that a row or column has left; 0 for none.
  float Grow() const { return _grow; }
  /// Whether the parent's layout leaves it alone.
  bool IsFree() const { return _free; }
  /// What its layout, text or picture would like to have.
  float ContentWidth() const;
  float ContentHeight(float width) const;

  /// Layout happens at the end of the frame. This brings it and all below it up to date at once.
  void LayOutNow(Among among = Among::Active);
  /// Notes that what it holds wants another size or arrangement.
  void InvalidateLayout();
  /// Lays out only what was invalidated.
  void UpdateLayout();

  const Look& GetLook() const { return _look; }
  void SetLook(const Look& look) { _look = look; }
  const Parts& GetParts() const;

  void Load(const Data& data) override;
  void OnFieldsAnimated() override;

 private:
  void OnEnable() override;
  void OnReparented(Keep kept) override;
  void OnParentChanged() override;
  void OnChildrenChanged() override;

  void EnsurePlaced() const;
  /// Works out the size and position from the anchors, and passes a new size on to the children.
  void Place();
  void AdoptObjectPosition();
  Rect ParentArea() const;
  Vec2 AnchorPoint(const Rect& parent) const;
  void Arrange(Among among, bool isForced);

  Vec2 _anchorMin{0};
  Vec2 _anchorMax{1};
  Vec2 _pivot{0.5f};
  Vec2 _position{0};
  Vec2 _size{0};
  Fit _fit = Fit::None;
  float _grow = 0;
  bool _free = false;

  bool _isPlaced = false;
  Rect _placedRect;
  /// Where the object was last put; any difference is a move by someone else.
  Vec2 _placedPosition{0};
  bool _needsLayout = true;
  bool _needsLayoutBelow = true;
  Look _look;
  mutable Parts _parts;
  mutable std::size_t _partsCount = 0;
  mutable Ref<Component> _lastPart;

  BOOST_DESCRIBE_CLASS(UiRect, (Component), (), (),
                       (_anchorMin, _anchorMax, _pivot, _position, _size, _fit, _grow, _free))
};

/// A component that needs a rectangle. Without one in the content, it gets one that fills the parent.
class UiComponent : public Component {
 public:
  UiRect& Area() const { return UiRect::Of(Owner()); }

  void OnLoaded() override { Area(); }

 protected:
  void InvalidateLayout() const;

  BOOST_DESCRIBE_CLASS(UiComponent, (Component), (), (), ())
};

/// Fades an object with all below it; "Group" in content.
class UiGroup final : public UiComponent {
 public:
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = alpha; }
  /// Off lets the pointer pass through all of them.
  bool CatchesPointer() const { return _catchesPointer; }
  void SetCatchesPointer(bool catches) { _catchesPointer = catches; }

 private:
  float _alpha = 1;
  bool _catchesPointer = true;

  BOOST_DESCRIBE_CLASS(UiGroup, (UiComponent), (), (), (_alpha, _catchesPointer))
};

/// Confines what lies below the object to its rectangle, for the eye and the pointer; "Clip" in content.
class ClipArea final : public UiComponent {
  BOOST_DESCRIBE_CLASS(ClipArea, (UiComponent), (), (), ())
};

}  // namespace Zendra::Vantorra::Platform
