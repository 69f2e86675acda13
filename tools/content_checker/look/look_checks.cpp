#include "tools/content_checker/look/look_checks.h"

#include <fmt/format.h>

#include <limits>

#include "combat_scene/effects/recolorable_effect.h"
#include "foundation/presentation/element_view.h"
#include "platform/assets/assets.h"
#include "platform/input/pointer_target.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/theme.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/scroll_view.h"
#include "platform/ui/widgets/slider.h"

namespace Zendra::Vantorra::Tools {
namespace {

using namespace Platform;

constexpr Vec2 AuthoredScreen{1920, 1080};
/// Sizes are worked out in floats, and one written as 80 must not fall short by a rounding.
constexpr float Tolerance = 0.01f;

/// An upright box on the screen, in authored units.
struct Box {
  Vec2 Min{std::numeric_limits<float>::max()};
  Vec2 Max{std::numeric_limits<float>::lowest()};

  bool IsEmpty() const { return Min.x > Max.x; }
  Vec2 Size() const { return IsEmpty() ? Vec2(0) : Max - Min; }
  float Narrowest() const { return std::min(Size().x, Size().y); }
  void Add(Vec2 point) {
    Min = glm::min(Min, point);
    Max = glm::max(Max, point);
  }
  void Add(const Box& box) {
    if (box.IsEmpty()) return;
    Add(box.Min);
    Add(box.Max);
  }
};

/// Something that the pointer is meant to press. A scroll area is a surface to drag, and a widget that the content
/// makes not interactable is a display (a bar, a page dot) or a blocker.
bool IsTappable(const Component& component) {
  if (!dynamic_cast<const IPointerTarget*>(&component) || dynamic_cast<const ScrollView*>(&component)) return false;
  if (const auto* pressable = dynamic_cast<const Pressable*>(&component)) return pressable->IsInteractable();
  if (const auto* slider = dynamic_cast<const Slider*>(&component)) return slider->IsInteractable();
  return true;
}

bool HasPointerTarget(const SceneObject& object) {
  return std::ranges::any_of(object.Components(), [](const auto& component) {
    return dynamic_cast<const IPointerTarget*>(component.get()) != nullptr;
  });
}

class LookCheck {
 public:
  explicit LookCheck(std::string path) : _path(std::move(path)) {}

  std::vector<std::string> Run() {
    const auto original = LoadTemplate(_path);
    if (!original) return {};
    // Inactive, so that nothing below it wakes.
    const auto screen = SceneObject::Create("Screen");
    screen->SetActive(false);
    UiRect& area = UiRect::Of(*screen);
    area.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    area.SetSizeDelta(AuthoredScreen);
    try {
      _root = Instantiate(original, screen).Get();
      area.LayOutNow(Among::All);
      Visit(*_root, true, false);
    } catch (...) {
      screen->DestroyNow();
      throw;
    }
    screen->DestroyNow();
    return std::move(_faults);
  }

 private:
  void Visit(SceneObject& object, bool catchesPointer, bool showsElement) {
    const UiRect* rect = object.FindComponent<UiRect>();
    if (const UiGroup* group = rect ? rect->GetParts().Group : nullptr) catchesPointer &= group->CatchesPointer();
    for (const auto& component : object.Components()) {
      if (const auto* view = dynamic_cast<const Game::IElementView*>(component.get())) {
        CheckElement(object, *view);
        showsElement = true;
      }
    }
    for (const auto& component : object.Components()) {
      if (const auto* label = dynamic_cast<const Label*>(component.get())) CheckText(*label);
      if (catchesPointer && IsTappable(*component)) CheckTarget(object);
      // Effects in the world take their hero's colour freely, since the hero's bar shows its symbol.
      if (dynamic_cast<const Game::RecolorableEffect*>(component.get()) && !showsElement && IsInInterface(object)) {
        Fault(object, "takes its hero's element colour outside a view that shows the element's symbol");
      }
    }
    for (int i = 0; i < object.ChildCount(); ++i) Visit(object.Child(i), catchesPointer, showsElement);
  }

  bool IsInInterface(const SceneObject& object) const {
    for (const SceneObject* at = &object; at && at != _root->Parent().Get(); at = at->Parent().Get()) {
      if (at->FindComponent<UiRect>()) return true;
    }
    return false;
  }

  // Text that is set at run time has the size that the template gives it; text that the template gives shrinks
  // as it would on the screen. Titles and numbers are in the display face, and only running text has this floor.
  void CheckText(const Label& label) {
    if (&label.Typeface() != RunningFace()) return;
    const float size = label.ShownFontSize() * Upright(label.Owner());
    if (size < SmallestText - Tolerance) {
      Fault(label.Owner(), fmt::format("running text of {:.1f} units, under {:g}", size, SmallestText));
    }
  }

  // One that the pointer cannot hit as it is authored is sized and switched on by code to cover another, as the
  // tutorial's highlight covers what it points at; that other is checked where it is authored. Those without a
  // rectangle are hit in the world, by their colliders.
  void CheckTarget(SceneObject& target) {
    if (!target.FindComponent<UiRect>()) return;
    Box hit;
    AddHitArea(target, true, hit);
    if (hit.IsEmpty()) return;
    if (hit.Narrowest() < SmallestTarget - Tolerance) {
      Fault(target,
            fmt::format("a target of {:.0f} x {:.0f} units, under {:g}", hit.Size().x, hit.Size().y, SmallestTarget));
    }
  }

  // A symbol drawn as a mesh, as on a battle card, has no rectangle to measure.
  void CheckElement(SceneObject& object, const Game::IElementView& view) {
    const Ref<SceneObject> symbol = view.ElementSymbol();
    if (!symbol) return Fault(object, "shows an element by its colour alone, without its symbol");
    if (!symbol->IsWithin(object)) {
      return Fault(object, fmt::format("shows its element's symbol away from it, at {}", NameOf(*symbol)));
    }
    const UiRect* rect = symbol->FindComponent<UiRect>();
    const float size = rect ? BoxOf(*rect, 0).Narrowest() : SmallestText;
    if (size < SmallestText - Tolerance) {
      Fault(object, fmt::format("shows its element's symbol at {:.0f} units, under {:g}", size, SmallestText));
    }
  }

  /// As the pointer finds it: the target's own rectangle if nothing on it draws, else its pictures that catch the
  /// pointer, and those below it up to another target, each with its reach.
  void AddHitArea(const SceneObject& object, bool isTarget, Box& hit) const {
    if (const UiRect* rect = object.FindComponent<UiRect>()) {
      const UiRect::Parts& parts = rect->GetParts();
      if (!isTarget && parts.Group && !parts.Group->CatchesPointer()) return;
      for (const Drawable* drawable : parts.Drawables) {
        if (drawable->CatchesPointer()) hit.Add(BoxOf(*rect, drawable->Reach()));
      }
      if (isTarget && parts.Drawables.empty()) hit.Add(BoxOf(*rect, 0));
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
      const SceneObject& child = object.Child(i);
      if (child.IsActiveSelf() && !HasPointerTarget(child) && !child.FindComponent<Canvas>()) {
        AddHitArea(child, false, hit);
      }
    }
  }

  /// A canvas covers the screen however its object is posed, so what lies below one is measured from it.
  static Vec2 OnScreen(const SceneObject& object, Vec2 point) {
    const Vec3 world = object.LocalToWorld(Vec3(point, 0));
    const Ref<Canvas> canvas = Canvas::Of(object);
    return canvas ? Vec2(canvas->Owner().WorldToLocal(world)) : Vec2(world);
  }

  static Box BoxOf(const UiRect& rect, float reach) {
    const Rect local = rect.LocalRect();
    Box box;
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
      box.Add(OnScreen(rect.Owner(), local.Min - reach + (local.Size + 2 * reach) * corner));
    }
    return box;
  }

  /// How many screen units one of the object's own spans upright.
  static float Upright(const SceneObject& object) {
    return glm::length(OnScreen(object, {0, 1}) - OnScreen(object, {0, 0}));
  }

  static const Font* RunningFace() {
    const TextStyle* body = Theme::Current()->FindStyle("Body");
    return body ? body->Typeface.get() : nullptr;
  }

  /// From the template's root, which is ".".
  std::string NameOf(const SceneObject& object) const {
    std::string name;
    for (const SceneObject* at = &object; at && at != _root; at = at->Parent().Get()) {
      name = name.empty() ? at->Name() : at->Name() + '/' + name;
    }
    return name.empty() ? "." : name;
  }

  void Fault(const SceneObject& object, const std::string& what) {
    _faults.push_back(fmt::format("{}: {}: {}", _path, NameOf(object), what));
  }

  std::string _path;
  SceneObject* _root = nullptr;
  std::vector<std::string> _faults;
};

}  // namespace

std::vector<std::string> FindLookFaults(const std::string& templatePath) { return LookCheck(templatePath).Run(); }

}  // namespace Zendra::Vantorra::Tools
