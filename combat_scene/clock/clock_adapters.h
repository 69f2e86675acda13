/*
 * Puts the platform's clocks behind small interfaces, so that battle code can read the time and
 * change the pace without knowing the clock classes. A template forwards the calls, and the global
 * variant adds registration of followers. ClockKeeperAdapter hands out global clocks by id; its
 * battle methods all end in GetClock with one fixed id, so they act on the same named clock.
 */
#pragma once

#include <memory>
#include <string>

#include "combat_scene/model/namespaces.h"
#include "platform/clock/clock_follower.h"
#include "platform/clock/clocks.h"

namespace Zendra::Vantorra::Platform {
class InjectionContainer;
}

namespace Zendra::Vantorra::Game::Core::Combats {

class IClock {
 public:
  virtual ~IClock() = default;
  /// In seconds.
  virtual double Time() const = 0;
  virtual float LocalTimeScale() const = 0;
  virtual void SetLocalTimeScale(float scale) = 0;
};

class IGlobalClock : public IClock {
 public:
  virtual void Register(Ref<ClockFollower> timeline) = 0;
  virtual void Unregister(Ref<ClockFollower> timeline) = 0;
};

// Adds nothing to IClock but a type of its own, which tells local clocks from global ones in
// signatures.
class ILocalClock : public IClock {};

// T needs Seconds, Scale and SetScale; TInterface must be IClock or derive from it, since the
// three overrides come from there.
template <class T, class TInterface>
class ClockAdapter : public TInterface {
 public:
  explicit ClockAdapter(Ref<T> clock) : Clock(std::move(clock)) {}

  double Time() const override { return Clock->Seconds(); }
  float LocalTimeScale() const override { return Clock->Scale(); }
  void SetLocalTimeScale(float scale) override { Clock->SetScale(scale); }

 protected:
  Ref<T> Clock;
};

class GlobalClockAdapter final : public ClockAdapter<GlobalClock, IGlobalClock> {
 public:
  using ClockAdapter::ClockAdapter;
  void Register(Ref<ClockFollower> timeline) override { Clock->Register(std::move(timeline)); }
  void Unregister(Ref<ClockFollower> timeline) override { Clock->Unregister(timeline); }
};

using LocalClockAdapter = ClockAdapter<LocalClock, ILocalClock>;

/// The named clocks. Battles are shown on the clock "Combat", whose pace the player chooses.
class IClockKeeperAdapter {
 public:
  virtual ~IClockKeeperAdapter() = default;
  virtual std::shared_ptr<IGlobalClock> GetClock(const std::string& id) const = 0;
  virtual void SetCombatTimeScale(float timeScale) = 0;
  virtual void NormalizeCombatTimeScale() = 0;
  virtual std::shared_ptr<IGlobalClock> GetCombatClock() const = 0;
};

class ClockKeeperAdapter final : public IClockKeeperAdapter {
 public:
  static constexpr float NormalizedTimeScale = 1;
  static constexpr const char* CombatClockId = "Combat";

  explicit ClockKeeperAdapter(ClockKeeper& keeper) : _keeper(&keeper) {}

  std::shared_ptr<IGlobalClock> GetClock(const std::string& id) const override;
  // The clock is looked up on each call and used at once, so GetClock must have one for the id
  // "Combat".
  void SetCombatTimeScale(float timeScale) override { GetCombatClock()->SetLocalTimeScale(timeScale); }
  void NormalizeCombatTimeScale() override { SetCombatTimeScale(NormalizedTimeScale); }
  std::shared_ptr<IGlobalClock> GetCombatClock() const override { return GetClock(CombatClockId); }

 private:
  Ref<ClockKeeper> _keeper;
};

struct ClockKeeperInstaller {
  static void InstallBindings(InjectionContainer& container);
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
