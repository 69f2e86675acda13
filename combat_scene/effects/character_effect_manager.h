#pragma once

#include <vector>

#include "combat_scene/effects/recolorable_effect.h"

namespace Zendra::Vantorra::Game {

class CharacterView;

/// Recolours the effects inside a character's model, and registers pools for those that its timelines place.
class CharacterEffectManager final : public Component {
 public:
  void Initialize(CharacterView& characterView);
  /// One pool under each template's name. A template without a poolable component gets none.
  void InitializeEffectsPool();
  void SetColor(CharacterColor color) { _recolorableEffects.SetColor(color); }

 private:
  std::vector<Ref<SceneObject>> _effectsTemplates;

  RecolorableEffects _recolorableEffects;

  BOOST_DESCRIBE_CLASS(CharacterEffectManager, (Component), (), (), (_effectsTemplates))
};

}  // namespace Zendra::Vantorra::Game
