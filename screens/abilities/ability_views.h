/*
 * Declares the ability icons that the containers fill, built in layers: the base holds the icon,
 * state and events, the levelled layer adds a button, a lock and level segments, and the final
 * classes settle what is linked and reset. A pooled view goes through Initialize once, then
 * through rounds of OnPulledFromPool, Set and OnReturnedToPool. Whatever a round changes has to be
 * undone in one of the two pool hooks, or it shows up in the next round.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "combat_engine/state/ability_state.h"
#include "commons/event.h"
#include "foundation/pools/poolable.h"
#include "screens/abilities/ability_level_view.h"

namespace Zendra::Vantorra::Platform {
class Label;
}

namespace Zendra::Vantorra::Game {
class HoverableButton;
}

namespace Zendra::Vantorra::Game::Screens {

/// The icon of one ability. These are pooled under their `AbilityType`.
class HeroScreenAbilityViewBase : public Component, public IPoolable {
 public:
  using HoverStartDelegate = std::function<void(HeroScreenAbilityViewBase&, const Combat::AbilityState&)>;
  using HoverEndDelegate = std::function<void()>;
  using OnClickDelegate = std::function<void(HeroScreenAbilityViewBase&, const Combat::AbilityState&)>;
  /// Any may be empty.
  struct Delegates {
    HoverStartDelegate HoverStart = {};
    // Gets no arguments, so a handler that needs the view has to keep it from HoverStart.
    HoverEndDelegate HoverEnd = {};
    OnClickDelegate OnClick = {};
  };

  /// Once for each instance.
  virtual void Initialize() {}
  /// The delegates add to those it has, until it goes back to its pool.
  virtual void Set(const Combat::AbilityState& abilityState, std::shared_ptr<Sprite> icon, const Delegates& delegates);
  virtual void SetIcon(std::shared_ptr<Sprite> icon);
  // Drops what Set subscribed but keeps the links to the button. An override has to call this, or
  // the next Set would add its delegates to the old ones.
  void OnReturnedToPool() override { _delegates.Clear(); }

 protected:
  const Combat::AbilityState& State() const;
  void ReportHovers(HoverableButton& button);
  void ReportClicks(HoverableButton& button);

 private:
  Ref<Image> _icon;
  // Empty until the first Set, and kept when the view goes back to its pool.
  std::optional<Combat::AbilityState> _abilityState;
  Event<HeroScreenAbilityViewBase&, const Combat::AbilityState&> _hoverStarted;
  Event<> _hoverEnded;
  Event<HeroScreenAbilityViewBase&, const Combat::AbilityState&> _clicked;
  // Declared after the events it subscribes to. Members are destroyed in reverse order, so the
  // subscriptions go before the events do.
  Subscriptions _delegates;
  // Filled by Initialize and not cleared between rounds; running Initialize twice would report
  // each hover twice.
  Subscriptions _buttonEvents;

  BOOST_DESCRIBE_CLASS(HeroScreenAbilityViewBase, (Component), (), (), (_icon))
};

/// An icon that can be clicked, held and locked, with level segments.
class LevelledAbilityView : public HeroScreenAbilityViewBase {
 public:
  void Initialize() override;
  // Undoes a HideAbilityLevels from the round before.
  void OnPulledFromPool() override { ShowAbilityLevels(); }
  void ShowAbilityLevels() { _heroScreenActiveAbilityLevelView->Show(); }

 protected:
  Ref<HeroScreenActiveAbilityLevelView> _heroScreenActiveAbilityLevelView;
  Ref<HoverableButton> _button;
  Ref<SceneObject> _lock;

 private:
  BOOST_DESCRIBE_CLASS(LevelledAbilityView, (HeroScreenAbilityViewBase), (),
                       (_heroScreenActiveAbilityLevelView, _button, _lock), ())
};

// Its lock also turns the button off, unlike that of AbilityUpgradeActiveAbilityView, which shows
// the lock and leaves the button as it is.
class HeroScreenActiveAbilityView final : public LevelledAbilityView {
 public:
  void OnReturnedToPool() override;
  /// Without a tier, the lock keeps its text.
  void SetLocked(bool isLocked, int tierRequired = 0);
  // Also takes the next-level highlight off the segments.
  void SetAbilityLevels(int level, int cap) { _heroScreenActiveAbilityLevelView->Set(level, cap); }
  void HideAbilityLevels() { _heroScreenActiveAbilityLevelView->Hide(); }

 private:
  Ref<Label> _lockText;

  BOOST_DESCRIBE_CLASS(HeroScreenActiveAbilityView, (LevelledAbilityView), (), (), (_lockText))
};

class HeroScreenPassiveAbilityView final : public HeroScreenAbilityViewBase {
 public:
  void Initialize() override;

 private:
  Ref<HoverableButton> _button;

  BOOST_DESCRIBE_CLASS(HeroScreenPassiveAbilityView, (HeroScreenAbilityViewBase), (), (), (_button))
};

/// It spells the ability out beside the icon.
class HeroScreenLandingAbilityView final : public HeroScreenAbilityViewBase {
 public:
  // Name and description are copied to the labels here, so a changed ability needs another Set.
  void Set(const Combat::AbilityState& abilityState, std::shared_ptr<Sprite> icon, const Delegates& delegates) override;
  void SetTitle(std::string title);
  void SetDescription(std::string description);

 private:
  Ref<Label> _titleText;
  Ref<Label> _descriptionText;

  BOOST_DESCRIBE_CLASS(HeroScreenLandingAbilityView, (HeroScreenAbilityViewBase), (), (),
                       (_titleText, _descriptionText))
};

}  // namespace Zendra::Vantorra::Game::Screens
