#pragma once

#include "platform/ui/ui_rect.h"

namespace Zendra::Vantorra::Platform {

/// Lets an object pop or slide in whenever it is activated. Only its look moves, not its place.
class Entrance final : public UiComponent {
 public:
  bool IsPlaying() const { return _playing.IsRunning(); }
  /// Shows the object as it is at the entrance's end.
  void Finish();

 private:
  void OnEnable() override;
  void OnDisable() override { Area().SetLook({}); }
  Routine Play();

  Vec2 _from{0};
  float _scale = 1;
  float _seconds = 0.25f;
  float _delay = 0;
  RunningRoutine _playing;

  BOOST_DESCRIBE_CLASS(Entrance, (UiComponent), (), (), (_from, _scale, _seconds, _delay))
};

}  // namespace Zendra::Vantorra::Platform
