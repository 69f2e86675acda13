#pragma once

#include <array>
#include <string>
#include <vector>

#include "commons/date_time.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/button.h"
#include "tutorial/overlay/ftue_view.h"

namespace Zendra::Vantorra::Game::Tutorial {

/// A speaker's words, or a text in the middle of the screen. With `AllowClick` it waits for a tap; without, it lets
/// the tutorial go on and stays until it is closed by force.
class FtueTextDialogView final : public FtueView {
 public:
  static constexpr float AnimationInTime = 0.25f;
  static constexpr float AnimationOutTime = 0.25f;
  static constexpr float MinTimeToSkip = 1;

  void Execute(const FtueStepBehaviour& behaviour) override;
  /// Advances too, as a tap does.
  void ForceCloseDialog();

 private:
  void SetSide(FtueTextCharacterSide side);
  void OnLateUpdate() override;
  std::array<Rect, 2> SpeechArea() const;
  std::vector<Rect> KeptAreas() const;
  bool HidesNothing(const std::array<Rect, 2>& speech, const std::vector<Rect>& kept) const;
  void StandClear();
  void OnPressed();
  Routine DestroyWhenGone();

  /// Where the speech stands: at the top of the screen, or just below or beside what it would hide of `_keepInSight`.
  Ref<UiRect> _stand;
  /// Tags of what the player should go on seeing while someone speaks, such as the player's name or a fighter's
  /// health.
  std::vector<std::string> _keepInSight;
  /// How far beyond a tagged object's left, top, right and bottom edges the speech stays clear: a tag may sit on a
  /// part of what is to be seen, as the battle's tags sit on the dots below a health bar and its badge.
  Vec4 _keepInSightMargin{0};
  Ref<UiRect> _textDialog;
  /// The face in its frame.
  Ref<SceneObject> _speaker;
  Ref<Image> _textDialogIcon;
  Ref<Label> _textDialogText;
  Ref<Label> _textDialogMainScreenText;
  Ref<Button> _textDialogButton;
  Ref<Image> _blockerImage;
  Ref<Image> _bubbleImage;
  Ref<SceneObject> _leftSideIcon;
  Ref<SceneObject> _rightSideIcon;
  /// Appears once a tap would close the dialog.
  Ref<UiGroup> _tapHint;

  Vec2 _standHome{0};
  /// While a speaker shows, until the dialog closes.
  bool _isStanding = false;
  Vec2 _initialPosition{0};
  DateTime _initialDateTime;
  Subscription _click;

  BOOST_DESCRIBE_CLASS(FtueTextDialogView, (FtueView), (), (),
                       (_stand, _keepInSight, _keepInSightMargin, _textDialog, _speaker, _textDialogIcon,
                        _textDialogText, _textDialogMainScreenText, _textDialogButton, _blockerImage, _bubbleImage,
                        _leftSideIcon, _rightSideIcon, _tapHint))
};

}  // namespace Zendra::Vantorra::Game::Tutorial
