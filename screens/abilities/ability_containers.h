#pragma once

#include <vector>

#include "foundation/loaders/ability_icons_loader.h"
#include "platform/container/injected.h"
#include "screens/abilities/ability_views.h"

namespace Zendra::Vantorra::Game {
class ISceneObjectPoolService;
}

namespace Zendra::Vantorra::Game::Screens {

using AbilityStates = std::vector<Combat::AbilityState>;

/// Registers the pools that the containers draw on, unless they are there. They stay for the rest of the run.
void AddAbilityViewPools(ISceneObjectPoolService& poolService);

/// A row of pooled icons for the abilities of one type.
class HeroScreenAbilitiesContainerBase : public Component {
 public:
  using Delegates = HeroScreenAbilityViewBase::Delegates;

  Vantorra::AbilityType AbilityType() const { return _abilityType; }
  /// Replaces its views by one for each state that has an icon:
  /// `Set(states, icons, {.HoverStart = ..., .HoverEnd = ...})`.
  virtual void Set(const AbilityStates& states, const Sprites& icons, const Delegates& delegates = {});
  /// Gives its views back to their pool.
  void Clear();
  void Show(bool value) { Owner().SetActive(value); }

 protected:
  virtual Ref<HeroScreenAbilityViewBase> CreateAbilityView();

  /// Those of its views that are a T.
  template <class T>
  std::vector<Ref<T>> Views() const {
    std::vector<Ref<T>> views;
    for (const auto& view : _abilityViews) {
      if (auto typed = view.As<T>()) views.push_back(std::move(typed));
    }
    return views;
  }

  Ref<SceneObject> _abilityViewsContainer;

 private:
  Injected<ISceneObjectPoolService> _poolService;
  Vantorra::AbilityType _abilityType = Vantorra::AbilityType::Active;
  std::vector<Ref<HeroScreenAbilityViewBase>> _abilityViews;

  BOOST_DESCRIBE_CLASS(HeroScreenAbilitiesContainerBase, (Component), (), (_abilityViewsContainer), (_abilityType))
};

class HeroScreenActiveAbilitiesContainer final : public HeroScreenAbilitiesContainerBase {
 public:
  void Set(const AbilityStates& states, const Sprites& icons, const Delegates& delegates = {}) override;

  int LevelCap() const { return _levelCap; }
  void SetLevelCap(int levelCap) { _levelCap = levelCap; }
  void SetAbilityLevels(const AbilityStates& states);
  /// Locks the others.
  void SetAbilitiesAvailable(int numberOfAbilities);
  void SetLocked(bool isLocked);
  void HideAbilityLevels();

 private:
  int _levelCap = 0;

  BOOST_DESCRIBE_CLASS(HeroScreenActiveAbilitiesContainer, (HeroScreenAbilitiesContainerBase), (), (), ())
};

class HeroScreenPassivelAbilitiesContainer final : public HeroScreenAbilitiesContainerBase {
  BOOST_DESCRIBE_CLASS(HeroScreenPassivelAbilitiesContainer, (HeroScreenAbilitiesContainerBase), (), (), ())
};

class HeroScreenLandingAbilitiesContainer final : public HeroScreenAbilitiesContainerBase {
  BOOST_DESCRIBE_CLASS(HeroScreenLandingAbilitiesContainer, (HeroScreenAbilitiesContainerBase), (), (), ())
};

}  // namespace Zendra::Vantorra::Game::Screens
