#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Platform {

/// Something on the screen: an object itself, or else its name, its tag or the text that it shows. "Dialog/Close"
/// is a "Close" somewhere below a "Dialog", and `*` stands for any letters.
struct Sought {
  Sought(const char* words) : Words(words) {}
  Sought(std::string words) : Words(std::move(words)) {}
  Sought(Ref<SceneObject> object) : Words(object->Path()), Object(std::move(object)) {}

  std::string Words;
  std::optional<Ref<SceneObject>> Object;
};

/// What a player would make of the screen at one moment. It holds only until the next frame.
class ScreenReader {
 public:
  /// From the worst to the best.
  enum class State { Hidden, OutOfSight, Covered, Seen, Disabled, Tappable, Widget };

  struct Sighting {
    Ref<SceneObject> Object;
    State Is = State::Hidden;
    /// Where to tap it.
    Vec2 Point{0};
    /// Where it is drawn, presses and entrances included.
    Rect Drawn;
  };

  ScreenReader();

  /// The match in the best state; of equals, the first.
  Sighting Find(const Sought& sought) const;
  /// The texts and widgets that are shown, one a line.
  std::string Describe() const;
  /// Whatever takes the pointer and lies on the screen, covered or not.
  std::vector<Sighting> PointerTargets() const;
  static std::string_view NameOf(State state);

 private:
  struct Entry {
    SceneObject* Object = nullptr;
    Rect Drawn;
    Rect Visible;
    float Alpha = 1;
  };

  class Collector;

  Sighting Examine(std::size_t index) const;
  State StateAt(std::size_t index, Vec2 point) const;
  static Sighting ExamineFigure(SceneObject& object);

  /// The objects of all canvases, from the lowest to the topmost.
  std::vector<Entry> _entries;
};

}  // namespace Zendra::Vantorra::Platform
