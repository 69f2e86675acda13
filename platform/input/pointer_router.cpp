/*
 * Turns one pointer press into handler calls on scene components. The press is offered from the
 * hit object upwards until the components of some object take it, and what follows goes straight
 * to those takers. Once the pointer has moved far enough, a drag is offered in the same way and
 * may end the press for them. Release settles the click and then resets all state for the next
 * Press.
 */
#include "platform/input/pointer_router.h"

#include "platform/core/log.h"
#include "platform/graphics/cameras/capsule_collider.h"
#include "platform/graphics/window.h"
#include "platform/input/input.h"

namespace Zendra::Vantorra::Platform {

namespace {

/// As a fraction of the screen's height.
constexpr float DragThreshold = 0.014f;

IPointerTarget* LiveTarget(const Ref<Component>& component) {
  return component && component->IsLive() ? dynamic_cast<IPointerTarget*>(component.Get()) : nullptr;
}

/// A snapshot, since a handler may add and destroy components.
std::vector<Ref<Component>> ComponentsOf(const SceneObject& object) {
  std::vector<Ref<Component>> components;
  for (const auto& component : object.Components()) components.emplace_back(component.get());
  return components;
}

// Every live target on an object is asked, even after one has accepted, so several may take the
// event together; the climb ends only between objects. An empty object yields no takers.
std::vector<Ref<Component>> Offer(Ref<SceneObject> object, bool (IPointerTarget::*handler)(const PointerEvent&),
                                  const PointerEvent& event) {
  std::vector<Ref<Component>> takers;
  // Tested again after the handlers have run, as one of them may have destroyed the object.
  for (; object && takers.empty(); object = object ? object->Parent() : nullptr) {
    for (const auto& component : ComponentsOf(*object)) {
      IPointerTarget* target = LiveTarget(component);
      if (!target) continue;
      // One that fails has still taken the event.
      bool isTaken = true;
      Guarded([&] { isTaken = (target->*handler)(event); });
      if (isTaken) takers.push_back(component);
    }
  }
  return takers;
}

void Tell(const std::vector<Ref<Component>>& takers, void (IPointerTarget::*handler)(const PointerEvent&),
          const PointerEvent& event) {
  for (const auto& component : takers) {
    if (IPointerTarget* target = LiveTarget(component)) Guarded([&] { (target->*handler)(event); });
  }
}

}  // namespace

void Submit(SceneObject& object) {
  for (const auto& component : ComponentsOf(object)) {
    if (IPointerTarget* target = LiveTarget(component)) Guarded([&] { target->OnSubmit(); });
  }
}

Ref<CapsuleCollider> PointerRouter::ColliderAt(Vec2 point) {
  const auto camera = Camera::Main();
  return camera ? CapsuleCollider::Nearest(camera->RayThrough(point), camera->Layers()) : nullptr;
}

void PointerRouter::Press(Vec2 point) {
  _event = {point, Vec2(0), point};
  _hasExited = false;
  _pressed = Input::HitUi(point);
  _collider = _pressed ? nullptr : ColliderAt(point);
  if (_collider) {
    _pressed = &_collider->Owner();
    Guarded([&] { _collider->Pressed(); });
  }
  _pressTakers = Offer(_pressed, &IPointerTarget::OnPointerDown, _event);
}

void PointerRouter::Move(Vec2 point) {
  _event.Delta = point - std::exchange(_event.Position, point);
  if (!_pressed || _event.Delta == Vec2(0)) return;
  if (_dragTakers.empty()) TryBeginDrag();
  Tell(_dragTakers, &IPointerTarget::OnDrag, _event);
  // Told once per press. Coming back does not undo it, yet a release there still counts as a
  // click.
  if (!_hasExited && !_pressTakers.empty() && !ClickedObject()) {
    _hasExited = true;
    Tell(_pressTakers, &IPointerTarget::OnPointerExit, _event);
  }
}

void PointerRouter::Hold() {
  if (_collider && _collider->IsLive()) Guarded([&] { _collider->Held(); });
}

void PointerRouter::Release(bool mayClick) {
  _event.Delta = Vec2(0);
  // Settled before any handler runs, since OnPointerUp may change the objects that the answer
  // depends on.
  const auto clicked = mayClick && _dragTakers.empty() ? ClickedObject() : nullptr;
  Tell(_pressTakers, &IPointerTarget::OnPointerUp, _event);
  if (!clicked && !_hasExited) Tell(_pressTakers, &IPointerTarget::OnPointerExit, _event);
  Offer(clicked, &IPointerTarget::OnPointerClick, _event);
  Tell(_dragTakers, &IPointerTarget::OnEndDrag, _event);
  if (_collider) Guarded([&] { _collider->Released(); });
  *this = {};
}

void PointerRouter::TurnWheel(Vec2 point, Vec2 notches) {
  Offer(Input::HitUi(point), &IPointerTarget::OnWheel, {point, notches, point});
}

void PointerRouter::TryBeginDrag() {
  // The first movement includes the way up to the threshold, so that what is dragged stays under the finger.
  PointerEvent begun = _event;
  begun.Delta = _event.Position - _event.PressPosition;
  // On a screen 1080 pixels high the threshold is 15.12: a pointer 10 pixels from its press begins
  // nothing, and at 16 the offered Delta is all 16.
  if (glm::length(begun.Delta) < DragThreshold * Window::ScreenSize().y) return;
  _dragTakers = Offer(_pressed, &IPointerTarget::OnBeginDrag, begun);
  if (_dragTakers.empty()) return;
  _event = begun;
  if (std::ranges::find_first_of(_pressTakers, _dragTakers) != _pressTakers.end()) return;
  // Emptied before they are told, so that Release does not send them a second OnPointerUp.
  const Takers interrupted = std::exchange(_pressTakers, {});
  Tell(interrupted, &IPointerTarget::OnPointerUp, _event);
  if (!_hasExited) Tell(interrupted, &IPointerTarget::OnPointerExit, _event);
}

Ref<SceneObject> PointerRouter::ClickedObject() const {
  const auto under = _pressed ? Input::Hit(_event.Position) : nullptr;
  if (!under) return nullptr;
  // Takers share one owner, so the first stands for all. If it is gone, or the pointer is outside
  // its owner, there is no click.
  if (!_pressTakers.empty() && !(_pressTakers.front() && under->IsWithin(_pressTakers.front()->Owner())))
    return nullptr;
  // Pressing a button's label and releasing over its icon climbs from the label to the button,
  // which then gets the click.
  Ref<SceneObject> common = _pressed;
  while (common && !under->IsWithin(*common)) common = common->Parent();
  return common;
}

}  // namespace Zendra::Vantorra::Platform
