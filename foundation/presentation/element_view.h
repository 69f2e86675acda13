#pragma once

#include "foundation/namespaces.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Game {

/// A view that shows an element by its colour. Colour is never the only cue, so such a view shows the element's symbol
/// beside it too; the content checker holds every template to that.
class IElementView {
 public:
  /// What shows the element's symbol, among the view's own objects; null when the template gives it none.
  virtual Ref<SceneObject> ElementSymbol() const = 0;

 protected:
  ~IElementView() = default;
};

/// The object of a part that a template may leave out.
template <class T>
Ref<SceneObject> ObjectOf(const Ref<T>& part) {
  return part ? &part->Owner() : nullptr;
}

}  // namespace Zendra::Vantorra::Game
