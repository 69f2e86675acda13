#pragma once

#include "commons/event.h"
#include "foundation/namespaces.h"
#include "platform/ui/widgets/button.h"

namespace Zendra::Vantorra::Game {

/// A button that can also be held, for a tooltip. A press that became a hover does not click.
class HoverableButton : public Button {
 public:
  /// In seconds of real time, whatever the battle's speed.
  static constexpr float HoverDelay = 0.35f;

  bool AllowClick() const { return !_hasStartedHover; }

  bool OnPointerDown(const PointerEvent& event) override;
  bool OnPointerClick(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

  Event<> HoverStarted;
  Event<> HoverEnded;

 private:
  Routine WaitForHover();
  void EndHover();

  RunningRoutine _hoverWait;
  bool _hasStartedHover = false;

  BOOST_DESCRIBE_CLASS(HoverableButton, (Button), (), (), ())
};

}  // namespace Zendra::Vantorra::Game
