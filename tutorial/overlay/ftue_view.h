#pragma once

#include <initializer_list>
#include <string>

#include "commons/event.h"
#include "platform/container/injected.h"
#include "platform/scene/scene_object.h"
#include "services/ftue/ftue_behaviours.h"
#include "services/ftue/ftue_service.h"

namespace Zendra::Vantorra::Game::Tutorial {

/// What the overlay's four views share. Each covers the canvas, and advances the tutorial itself when it is done.
class FtueView : public Component, public IFtueBehaviour {
 public:
  /// It takes no more behaviours. This comes before its last advance, so that the next behaviour gets a new view.
  Event<> OnClosed;

 protected:
  static void Accept(const FtueStepBehaviour& behaviour, std::initializer_list<FtueStepBehaviourType> types);
  /// Inactive objects count too. `use` ends the error's message.
  static Ref<SceneObject> FindTarget(const std::string& tag, const char* use);
  static bool NamesSecondObject(const FtueStepBehaviour& behaviour);

  /// Where the object is seen now, in the view's own units. An object of the stage is a mere point.
  Rect AreaOf(const SceneObject& object) const;
  /// What a highlight lights of one object or two: around both, moved by `offset` and grown by `grow`. Around an
  /// object of the stage, which is a point, only `grow` is lit.
  Rect LitAreaOf(const SceneObject& target, const SceneObject* second, Vec2 offset, Vec2 grow) const;
  void Close();

  Injected<FtueService> _ftueService;

  BOOST_DESCRIBE_CLASS(FtueView, (Component), (), (), ())
};

}  // namespace Zendra::Vantorra::Game::Tutorial
