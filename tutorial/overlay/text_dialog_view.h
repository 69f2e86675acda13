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
  /// The bubble, and the hint below it while it is to appear.
  std::vector<Rect> SpeechArea() const;
  /// Where the objects of the first `count` entries of `_keepInSight` are seen.
  std::vector<Rect> KeptAreas(std::size_t count) const;
  /// What the step lights or points at while the words are up.
  std::vector<Rect> ShownAreas() const;
  /// The labels and small pictures, such as symbols, of the screens below, which the hint must leave readable.
  std::vector<Rect> MarksBelow() const;
  bool HidesNothing(const std::vector<Rect>& speech, const std::vector<Rect>& kept) const;
  void FindWhatIsShown(const FtueStepBehaviour& behaviour);
  void StandClear();
  /// Widths for the words, the widest first: one line, or the whole bubble where they wrap, and then two lines as
  /// short as the words allow, which may find room beside what a wide bubble would hide.
  std::vector<float> WordsWidths() const;
  /// The bubble, the speech and its stand take the words' width.
  void SetWordsWidth(float width);
  /// Drops by at most `lowest`.
  bool TryToStandClearOf(const std::vector<Rect>& speech, const std::vector<Rect>& kept, float lowest);
  /// Whether the entry stands for what the step shows rather than for a tag.
  static bool IsShown(const std::string& entry);
  /// Slides the speech down from above where its way there hides nothing that it keeps in sight, and fades it in
  /// where it stands otherwise, as below a full top row or a fighter's health bar.
  void Enter();
  void Leave();
  void PlaceTapHint();
  Routine PlaceTapHintWhenDue();
  void OnPressed();
  Routine DestroyWhenGone();

  /// Where the speech stands: at the top of the screen, or just below or beside what it would hide of `_keepInSight`.
  Ref<UiRect> _stand;
  /// Tags of what the player should go on seeing while someone speaks, such as the player's name or a fighter's
  /// health, the most important first; "Shown" stands for what the step lights or points at. Where the speech finds
  /// no place clear of them all, it gives up the last ones first.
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
  /// As authored: the most that the words may take, and what the bubble and the speaker add around them.
  float _widestWords = 0;
  float _aroundWords = 0;
  Vec2 _tapHintHome{0};
  /// While a speaker shows, until the dialog closes.
  bool _isStanding = false;
  bool _hasTapHint = false;
  /// Once the hint is about to appear, it finds its own place whenever the speech moves.
  bool _isTapHintDue = false;
  /// It came in by sliding, and leaves the same way.
  bool _slides = true;
  /// Of the screen, in the view's units, when it last stood clear.
  Vec2 _screenSize{0};
  /// How many entries of `_keepInSight` it found room to keep clear of.
  std::size_t _keptCount = 0;
  /// The step's highlights and hands that are up while it speaks: those still up from before it, and for words that
  /// stay while the player acts, those that come after it until it closes.
  std::vector<const FtueStepBehaviour*> _shown;
  Vec2 _initialPosition{0};
  DateTime _initialDateTime;
  Subscription _click;

  BOOST_DESCRIBE_CLASS(FtueTextDialogView, (FtueView), (), (),
                       (_stand, _keepInSight, _keepInSightMargin, _textDialog, _speaker, _textDialogIcon,
                        _textDialogText, _textDialogMainScreenText, _textDialogButton, _blockerImage, _bubbleImage,
                        _leftSideIcon, _rightSideIcon, _tapHint))
};

}  // namespace Zendra::Vantorra::Game::Tutorial
