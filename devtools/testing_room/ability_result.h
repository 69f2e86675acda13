/*
 * Hands views an attacker, a selected target and the affected targets in the form of a combat
 * result, with no combat behind it. The factory moves its arguments in, and no method changes them
 * afterwards, so a new aim needs a new result.
 */
#pragma once

#include <memory>
#include <vector>

#include "combat_scene/model/ability_result.h"

namespace Zendra::Vantorra::Game::DevTools {

/// Stands in for what the engine would report: only who acts, and on whom.
class TestRoomAbilityResult final : public Core::Combats::AbilityResult {
 public:
  TestRoomAbilityResult(Ref<TargetView> attacker, Ref<TargetView> target, std::vector<Ref<TargetView>> affectedTargets)
      : _attacker(std::move(attacker)), _target(std::move(target)), _affectedTargets(std::move(affectedTargets)) {}

  Ref<TargetView> AttackerView() const override { return _attacker; }
  Ref<TargetView> SelectedTargetView() const override { return _target; }
  // Returns a copy in the order given; the character slot puts the selected target first.
  std::vector<Ref<TargetView>> TargetsViews() const override { return _affectedTargets; }

 private:
  Ref<TargetView> _attacker;
  Ref<TargetView> _target;
  std::vector<Ref<TargetView>> _affectedTargets;
};

struct TestRoomAbilityResultFactory {
  static std::shared_ptr<TestRoomAbilityResult> Create(Ref<TargetView> attacker, Ref<TargetView> target,
                                                       std::vector<Ref<TargetView>> affectedTargets) {
    return std::make_shared<TestRoomAbilityResult>(std::move(attacker), std::move(target), std::move(affectedTargets));
  }
};

}  // namespace Zendra::Vantorra::Game::DevTools
