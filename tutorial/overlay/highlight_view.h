#pragma once

#include <vector>

#include "platform/ui/image.h"
#include "platform/ui/widgets/button.h"
#include "tutorial/overlay/ftue_view.h"

namespace Zendra::Vantorra::Game::Tutorial {

/// A lit rectangle over one or two objects, amid darkness. It follows them as they move. Either it waits for a tap,
/// which it passes on to the first object, or it lets the tutorial go on and the pointer through. The darkness fades
/// in and out around its place, and the light glides only from one lit place to the next, so that it never sweeps
/// over the neighbours of what it shows.
class FtueHighlightView final : public FtueView {
 public:
  static constexpr float AnimationInTime = 0.25f;
  static constexpr float AnimationOutTime = 0.25f;

  void Execute(const FtueStepBehaviour& behaviour) override;

 private:
  void OnWake() override;
  void OnLateUpdate() override;

  Routine Show(bool letThrough);
  Routine Hide();
  void Aim(const FtueStepBehaviour& behaviour);
  void Animate(bool isShown, float seconds);
  void OnFocusClicked();
  Rect WholeScreen() const { return UiRect::Of(Owner()).LocalRect(); }

  Ref<Image> _focusImage;
  Ref<Button> _focusButton;
  Ref<UiGroup> _frame;
  std::vector<Ref<Image>> _darkBlockerImages;
  Color _darkBlockerColor;

  Ref<SceneObject> _target;
  Ref<SceneObject> _secondTarget;
  Vec2 _positionOffset{0};
  Vec2 _sizeOffset{0};
  Rect _from;
  Rect _to;
  float _progress = 1;
  /// Whether the light comes from another lit place, rather than appearing where it is aimed.
  bool _glides = false;
  RunningRoutine _animation;
  Subscription _click;

  BOOST_DESCRIBE_CLASS(FtueHighlightView, (FtueView), (), (),
                       (_focusImage, _focusButton, _frame, _darkBlockerImages, _darkBlockerColor))
};

}  // namespace Zendra::Vantorra::Game::Tutorial
