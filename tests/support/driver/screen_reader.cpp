/*
 * Flattens the canvases into a list of entries and judges what a pointer could do with each. The
 * constructor lays out every canvas and walks it with a Collector, which notes where an object is
 * drawn and how much of that is visible. Find and Describe grade entries through Examine, which
 * tries several points, and StateAt, which compares the live hit test with the list. Objects with
 * a CapsuleCollider are not in the list; ExamineFigure judges them through the main camera.
 */
#include "tests/support/driver/screen_reader.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include "platform/graphics/cameras/capsule_collider.h"
#include "platform/graphics/window.h"
#include "platform/input/input.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/drawing/canvas_walk.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/button.h"

namespace Zendra::Vantorra::Platform {

namespace {

constexpr float LeastReadableAlpha = 0.1f;

std::string TextShownBy(const SceneObject& object) {
  const auto* label = object.FindComponent<Label>();
  return label && label->IsLive() && label->Alpha() >= LeastReadableAlpha ? WithoutTags(label->Text()) : "";
}

// An empty name, tag or text matches nothing, not even "*". Words without a star are compared
// literally, so "?" and "[" are pattern characters only next to a star.
bool Fits(const std::string& text, const std::string& words) {
  if (text.empty()) return false;
  return text == words || (words.find('*') != words.npos && fnmatch(words.c_str(), text.c_str(), 0) == 0);
}

bool Matches(const SceneObject& object, const std::string& words) {
  if (Fits(object.Name(), words) || Fits(object.Tag(), words) || Fits(TextShownBy(object), words)) return true;
  // The whole words were tried first, so a text such as "3/5" is found as it stands. After that
  // each slash is tried as a split: for "Dialog/List/Close" the object must match "List/Close" and
  // some ancestor "Dialog".
  for (auto slash = words.find('/'); slash != words.npos; slash = words.find('/', slash + 1)) {
    if (!Matches(object, words.substr(slash + 1))) continue;
    for (auto above = object.Parent(); above; above = above->Parent()) {
      if (Matches(*above, words.substr(0, slash))) return true;
    }
  }
  return false;
}

/// The button or toggle that the object belongs to. A toggle that is only for show is none.
Ref<Pressable> WidgetOf(const SceneObject& object) {
  const auto widget = object.GetComponentInParents<Pressable>();
  // A disabled button is still returned, so that it can be reported as disabled. Other widgets
  // that take no input are skipped and the search goes on above them.
  if (!widget || (widget->IsLive() && (widget->IsInteractable() || widget.As<Button>()))) return widget;
  const auto above = widget->Owner().Parent();
  return above ? WidgetOf(*above) : nullptr;
}

}  // namespace

class ScreenReader::Collector final : public CanvasVisitor {
 public:
  Collector(std::vector<Entry>& entries, float scale) : _entries(entries), _scale(scale) {}

  bool Visit(SceneObject& object, const UiRect* rect, const CanvasPlace& place) override {
    const Rect screen{Vec2(0), Window::ScreenSize()};
    // Canvas coordinates have their origin in the middle of the screen. At scale 2 on 1280 by 720,
    // the point (-100, 50) lands on (440, 460).
    const auto onScreen = [&](const Rect& area) {
      return Rect{area.Min * _scale + screen.Center(), area.Size * _scale};
    };
    Rect drawn = onScreen(place.ToCanvas(rect ? rect->LocalRect() : Rect{}));
    // Gives objects without a size at least one pixel around their centre, so that they can
    // overlap the screen and do not count as out of sight.
    drawn = Rect::Around(drawn.Center(), glm::max(drawn.Size, 1.0f));
    const Rect window = place.Clip ? onScreen(*place.Clip).Overlap(screen) : screen;
    _entries.push_back({&object, drawn, drawn.Overlap(window), place.Alpha});
    return true;
  }

 private:
  std::vector<Entry>& _entries;
  float _scale;
};

ScreenReader::ScreenReader() {
  auto canvases = Canvas::TopToBottom();
  // Lowest canvas first, so that a higher index means drawn later. StateAt relies on this to tell
  // what lies above what.
  std::ranges::reverse(canvases);
  for (Canvas* canvas : canvases) {
    canvas->LayOutNow();
    Collector collector(_entries, canvas->Scale());
    WalkCanvas(canvas->Owner(), Looks::Applied, collector);
  }
}

ScreenReader::Sighting ScreenReader::Find(const Sought& sought) const {
  const auto isSought = [&](SceneObject& object) {
    return sought.Object ? sought.Object->Get() == &object : Matches(object, sought.Words);
  };
  Sighting best;
  const auto consider = [&](const Sighting& sighting) {
    // The strict comparison keeps the first of equals. The test for no object lets a hidden match
    // in, so callers can tell hidden from absent.
    if (!best.Object || sighting.Is > best.Is) best = sighting;
  };
  for (std::size_t i = 0; i < _entries.size() && best.Is != State::Widget; ++i) {
    if (isSought(*_entries[i].Object)) consider(Examine(i));
  }
  if (best.Is >= State::Tappable) return best;
  for (CapsuleCollider* collider : CapsuleCollider::All()) {
    // A figure is also found by the name of anything above it, but the sighting is of the
    // collider's owner.
    for (Ref<SceneObject> object = &collider->Owner(); object; object = object->Parent()) {
      if (isSought(*object)) consider(ExamineFigure(collider->Owner()));
    }
  }
  return best;
}

std::string ScreenReader::Describe() const {
  std::string lines;
  for (std::size_t i = 0; i < _entries.size(); ++i) {
    const SceneObject& object = *_entries[i].Object;
    const std::string text = TextShownBy(object);
    if (text.empty() && !object.FindComponent<IPointerTarget>()) continue;
    const State state = Examine(i).Is;
    if (state == State::Hidden) continue;
    lines += fmt::format("  {:<13} {}{}\n", NameOf(state), object.Path(), text.empty() ? "" : "  \"" + text + '"');
  }
  for (CapsuleCollider* collider : CapsuleCollider::All()) {
    lines += fmt::format("  {:<13} {}\n", NameOf(ExamineFigure(collider->Owner()).Is), collider->Owner().Path());
  }
  return lines.empty() ? "  nothing\n" : lines;
}

std::vector<ScreenReader::Sighting> ScreenReader::PointerTargets() const {
  std::vector<Sighting> targets;
  for (const Entry& entry : _entries) {
    if (entry.Visible.IsEmpty() || !entry.Object->FindComponent<IPointerTarget>()) continue;
    // Covered is a fixed entry here and not the result of a hit test.
    targets.push_back({entry.Object, State::Covered, entry.Visible.Center(), entry.Drawn});
  }
  return targets;
}

std::string_view ScreenReader::NameOf(State state) {
  // Indexed by State, so both must change together. State::Tappable reads "seen" because a tap
  // there reaches something other than a working widget of its own; State::Widget reads
  // "tappable".
  constexpr std::string_view Names[] = {"hidden", "out of sight", "covered", "seen", "disabled", "seen", "tappable"};
  return Names[static_cast<int>(state)];
}

ScreenReader::Sighting ScreenReader::Examine(std::size_t index) const {
  const Entry& entry = _entries[index];
  Sighting best{entry.Object, State::Hidden, entry.Visible.Center(), entry.Drawn};
  if (entry.Alpha < LeastReadableAlpha) return best;
  best.Is = State::OutOfSight;
  if (entry.Visible.IsEmpty()) return best;
  // The centre comes first, then points towards the edges, until one is better than covered. A
  // button 100 wide whose middle is hidden can still be pressed 20 from its left side.
  for (const Vec2 fraction : {Vec2(0.5f), Vec2(0.2f, 0.5f), Vec2(0.8f, 0.5f), Vec2(0.5f, 0.1f), Vec2(0.5f, 0.9f)}) {
    const Vec2 point = entry.Visible.At(fraction);
    if (const State state = StateAt(index, point); state > best.Is) {
      best.Is = state;
      best.Point = point;
    }
    if (best.Is > State::Covered) break;
  }
  return best;
}

ScreenReader::State ScreenReader::StateAt(std::size_t index, Vec2 point) const {
  const SceneObject& object = *_entries[index].Object;
  const auto hit = Input::HitUi(point);
  if (!hit) return State::Seen;
  const auto widget = WidgetOf(object);
  if (widget && WidgetOf(*hit) == widget) return widget->IsInteractable() ? State::Widget : State::Disabled;
  if (hit->IsWithin(object)) return State::Tappable;
  const auto hitEntry = std::ranges::find(_entries, hit.Get(), &Entry::Object);
  // What was hit is drawn earlier, so it lies below and the object lets the pointer through. A
  // plain text can then be tapped for what is behind it, but a widget that misses its own press is
  // merely seen. A hit that is not in the list gives the end index and counts as covering.
  if (hitEntry - _entries.begin() < static_cast<std::ptrdiff_t>(index)) return widget ? State::Seen : State::Tappable;
  return State::Covered;
}

ScreenReader::Sighting ScreenReader::ExamineFigure(SceneObject& object) {
  Sighting sighting{&object, State::OutOfSight};
  const auto camera = Camera::Main();
  if (!camera) return sighting;
  // Heights above the object's origin, tried in order; a later one replaces the result only if its
  // state is better. Points behind the camera or off the screen are skipped, and if none is left
  // the figure stays out of sight.
  for (const float height : {1.4f, 2.2f, 0.7f, 0.0f}) {
    const Vec3 point = camera->WorldToScreen(object.LocalToWorld({0, height, 0}));
    if (point.z <= 0 || !Rect{Vec2(0), Window::ScreenSize()}.Contains(point)) continue;
    const State state = Input::Hit(point) == &object ? State::Tappable : State::Covered;
    if (state > sighting.Is) sighting = {&object, state, point, {point, Vec2(1)}};
  }
  return sighting;
}

}  // namespace Zendra::Vantorra::Platform
