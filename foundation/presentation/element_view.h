#pragma once

#include "foundation/namespaces.h"
#include "platform/ui/drawable.h"

namespace Zendra::Vantorra::Game {

/// A view that shows an element by its colour. Colour is never the only cue, so such a view shows the element's symbol
/// beside it too; the content checker holds every template to that.
class IElementView {
 public:
  /// What shows the element's symbol, among the view's own objects; null when the template gives it none.
  virtual Ref<Drawable> ElementSymbol() const = 0;

 protected:
  ~IElementView() = default;
};

}  // namespace Zendra::Vantorra::Game
