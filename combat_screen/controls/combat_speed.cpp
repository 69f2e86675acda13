/*
 * Applies the chosen battle speed to the clock and lets a button change it. The presenter writes
 * the next speed to the model, whose change event makes the controller set the time scale; neither
 * calls the other.
 */
#include "combat_screen/controls/combat_speed.h"

#include "combat_scene/clock/clock_adapters.h"
#include "commons/guards.h"
#include "platform/assets/register_type.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/button.h"

namespace Zendra::Vantorra::Game::Core::Combats {

REGISTER_TYPE(CombatSpeedPresenter);

CombatSpeedController::CombatSpeedController(CombatSpeedModel& combatSpeedModel,
                                             IClockKeeperAdapter& clockKeeperAdapter)
    : _clockKeeperAdapter(clockKeeperAdapter),
      _speedChange(combatSpeedModel.CombatSpeedChanged.Subscribe(
          [this](CombatSpeed, CombatSpeed current) { SetSpeed(current); })) {
  // The event reports only later changes, so the speed already chosen is applied here.
  SetSpeed(combatSpeedModel.Speed());
}

void CombatSpeedController::SetSpeed(CombatSpeed speed) {
  // Any value other than these two runs at normal speed.
  _clockKeeperAdapter.SetCombatTimeScale(speed == CombatSpeed::FOUR_TIMES ? FourTimesSpeed
                                         : speed == CombatSpeed::DOUBLE   ? DoubleSpeed
                                                                          : NormalSpeed);
}

void CombatSpeedPresenter::Initialize(std::shared_ptr<CombatSpeedModel> combatSpeedModel) {
  _currentSpeed = VerifyNotNull(std::move(combatSpeedModel), "combatSpeedModel");
  SetSpeed(_currentSpeed->Speed());
  _click = _combatSpeedButton->OnClick.Subscribe([this] { OnCombatSpeedChanged(); });
}

void CombatSpeedPresenter::OnCombatSpeedChanged() {
  // With NORMAL, DOUBLE, FOUR_TIMES, a click at DOUBLE gives 1 + 1 = 2, FOUR_TIMES; at FOUR_TIMES
  // it gives 3, past the end, so 0. A speed that is not listed also leads to the first.
  const std::size_t next = std::ranges::find(_speeds, _currentSpeed->Speed()) - _speeds.begin() + 1;
  _currentSpeed->SetSpeed(_speeds.at(next < _speeds.size() ? next : 0));
  SetSpeed(_currentSpeed->Speed());
}

void CombatSpeedPresenter::SetSpeed(CombatSpeed speed) {
  _combatSpeedText->SetText(fmt::format("{0}X", static_cast<int>(speed)));
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
