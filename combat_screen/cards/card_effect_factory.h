/*
 * Creates selection effects for cards by loading the template that belongs to the effect and
 * instantiating it under the given parent. The factory keeps no state, so each request asks the
 * loader again and the caller receives the new instance.
 */
#pragma once

#include "combat_scene/model/namespaces.h"
#include "foundation/assets/resource_loader.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Game::Core::Combats {

enum class CardEffect { CardSelectGreen, CardSelectWhite };

/// Makes the glow behind a selected card.
class ICardEffectFactory {
 public:
  virtual ~ICardEffectFactory() = default;

  /// None when the effect has no template.
  virtual Ref<SceneObject> GetInstanceOfEffect(CardEffect effectType, Ref<SceneObject> parent) const = 0;
};

struct CardSelectGreenEffectLoader : ResourceLoader<SceneObject> {
  CardSelectGreenEffectLoader() : ResourceLoader("Combat/CardEffects/CardSelectGreen") {}
};

struct CardSelectWhiteEffectLoader : ResourceLoader<SceneObject> {
  CardSelectWhiteEffectLoader() : ResourceLoader("Combat/CardEffects/CardSelectWhite") {}
};

class CardEffectFactory final : public ICardEffectFactory {
 public:
  Ref<SceneObject> GetInstanceOfEffect(CardEffect effectType, Ref<SceneObject> parent) const override {
    const auto original = GetTemplate(effectType);
    // A template that fails to load gives null here instead of reaching `Instantiate`.
    return original ? Instantiate(original, std::move(parent)) : nullptr;
  }

 private:
  static Ref<SceneObject> GetTemplate(CardEffect effectType) {
    // Without a default case, compilers can warn when a new effect is not handled.
    switch (effectType) {
      case CardEffect::CardSelectGreen: return CardSelectGreenEffectLoader().Load();
      case CardEffect::CardSelectWhite: return CardSelectWhiteEffectLoader().Load();
    }
    // Reached only by a value outside the enumerators.
    return nullptr;
  }
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
