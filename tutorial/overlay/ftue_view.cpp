/*
 * Gives the overlay's views their shared tools: finding a tagged object, working out where it
 * appears in the view's own units, and closing. Positions go from the object to the screen and
 * from there into the view, so the two may lie on different canvases.
 */
#include "tutorial/overlay/ftue_view.h"

#include "commons/collections/lists.h"
#include "platform/graphics/cameras/camera.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"

namespace Zendra::Vantorra::Game::Tutorial {
namespace {

constexpr const char* UntaggedTagName = "Untagged";

// An object on a canvas without a UiRect gives only a point, as does one on the stage. Without a
// main camera that point is zero.
Rect ScreenAreaOf(const SceneObject& object) {
  if (const auto canvas = Canvas::Of(object)) {
    const auto rect = object.GetComponent<UiRect>();
    return rect ? canvas->ScreenRectOf(*rect) : Rect{canvas->ToScreenPoint(object.Position())};
  }
  const auto camera = Camera::Main();
  return {camera ? Vec2(camera->WorldToScreen(object.Position())) : Vec2(0)};
}

}  // namespace

void FtueView::Accept(const FtueStepBehaviour& behaviour, std::initializer_list<FtueStepBehaviourType> types) {
  if (!Contains(types, behaviour.Type)) throw Exception("Wrong Behaviour Type Created!");
}

// Never returns null: an empty tag is not searched for, and fails like an unknown one.
Ref<SceneObject> FtueView::FindTarget(const std::string& tag, const char* use) {
  const auto target = tag.empty() ? nullptr : SystemOf<World>().FindByTag(tag);
  if (!target) throw Exception("Object with tag " + tag + " not found for use in " + use);
  return target;
}

bool FtueView::NamesSecondObject(const FtueStepBehaviour& behaviour) {
  const std::string& tag = behaviour.ObjectToMoveTag;
  return !tag.empty() && tag != UntaggedTagName && tag != behaviour.ObjectTag;
}

// The view must itself lie under a canvas, since the way back from the screen leads through it.
Rect FtueView::AreaOf(const SceneObject& object) const {
  const auto canvas = Canvas::Of(Owner());
  const auto toLocal = [&](Vec2 point) { return Vec2(Owner().WorldToLocal(canvas->ToWorldPoint(point))); };
  const Rect onScreen = ScreenAreaOf(object);
  return Rect::Between(toLocal(onScreen.Min), toLocal(onScreen.Max()));
}

// Areas from (0,0) to (10,10) and from (20,0) to (30,10) join to size (30,10) around (15,5). An
// offset of (0,5) and a growth of (4,4) give size (34,14) around (15,10).
Rect FtueView::LitAreaOf(const SceneObject& target, const SceneObject* second, Vec2 offset, Vec2 grow) const {
  const Rect first = AreaOf(target);
  const Rect other = second ? AreaOf(*second) : first;
  const Rect both = Rect::Between(glm::min(first.Min, other.Min), glm::max(first.Max(), other.Max()));
  return Rect::Around(both.Center() + offset, (Canvas::Of(target) ? both.Size : Vec2(0)) + grow);
}

void FtueView::Close() {
  // Listeners let go of the view before it is destroyed.
  OnClosed();
  Owner().Destroy();
}

}  // namespace Zendra::Vantorra::Game::Tutorial
