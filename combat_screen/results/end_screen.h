#pragma once

#include <memory>
#include <vector>

#include "combat_scene/model/namespaces.h"
#include "foundation/ui/ui_base.h"
#include "platform/tween/tween.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/button.h"

namespace Zendra::Vantorra::Game {
class PhotoStudioCharacterViewPresenter;
}

namespace Zendra::Vantorra::Game::Core::Combats {

class ICharacterPresentation;

/// Makes the loaded battle scene the active one, where a picture of the team finds its characters.
void ActivateBattleScene();
struct PosedHero {
  std::shared_ptr<ICharacterPresentation> Presentation;
  bool HasFallen = false;
};

/// Puts the player's heroes in the picture, those who fell or ended the battle unseen too, and returns them. Each
/// stands there at first, also one who fell.
std::vector<PosedHero> PoseTeam(PhotoStudioCharacterViewPresenter& picture);

/// What the victory and defeat screens share: a banner with a title, and a prompt that lets the player go on.
class EndScreenBase : public UiBase {
 protected:
  void OnWake() override;
  /// Folds the banner away and shrinks the title to nothing.
  void ResetBanner();
  /// Until it reaches that far beyond the screen's sides.
  void UnfoldBanner(float overhang);
  void ShowTitle(float delay);
  void OfferContinue(float delay);

 private:
  Ref<UiRect> _background;
  Ref<Label> _text;
  Ref<Button> _continueButton;
  Ref<Label> _continueText;

  BOOST_DESCRIBE_CLASS(EndScreenBase, (UiBase), (), (), (_background, _text, _continueButton, _continueText))
};

/// Makes its object's button leave the battle for the main scene.
class LeaveBattleButton final : public Component {
  void OnWake() override;

  Subscription _click;

  BOOST_DESCRIBE_CLASS(LeaveBattleButton, (Component), (), (), ())
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
