/*
 * Lets balances refill locally between server answers. Registration recharges a model once and
 * puts it on a list; the loop started by the constructor then goes through that list every 200 ms
 * until destruction cancels its token. A pass touches a model only while it has a record, a
 * listener and room below its cap. Each recharge replaces the record first, because the countdown
 * is worked out from it.
 */
#include "services/resources/resource_recharger.h"

#include "commons/collections/lists.h"
#include "platform/core/log.h"
#include "platform/tasks/waits.h"
#include "services/gateway/api_gateway_client.h"
#include "services/profile/player_profile_model.h"
#include "services/time/date_time_service.h"

namespace Zendra::Vantorra::Game {

namespace {

bool IsCountingUp(const ResourceModel& model) {
  return model.PlayerResource() && model.AmountChanged.HasHandlers() && model.Amount() < model.Cap();
}

}  // namespace

ResourceRecharger::ResourceRecharger(ApiGatewayClient& gateway, PlayerProfileModel& playerProfile,
                                     const DateTimeService& dateTimeService)
    : _gateway(gateway), _playerProfile(playerProfile), _dateTimeService(dateTimeService) {
  _profileChanged = playerProfile.PlayerProfileChanged.Subscribe([this](const auto& previous, const auto& current) {
    if (!previous || !current || previous->Level == current->Level) return;
    // Iterates over a copy, since a listener to `CapChanged` could register another model and so
    // invalidate the iterators of `_rechargeables`. `RunPass` copies for the same reason.
    for (const auto& model : std::vector(_rechargeables)) UpdateCap(*model);
  });
  RunAsync(_running.Token());
}

void ResourceRecharger::TryRegister(const std::shared_ptr<ResourceModel>& model) {
  if (!model->IsRechargeable() || Contains(_rechargeables, model)) return;
  // Comes before the insertion, so a model whose first recharge throws is not kept.
  Recharge(*model);
  _rechargeables.push_back(model);
}

Task<> ResourceRecharger::RunAsync(CancellationToken token) {
  while (true) {
    co_await RealDelay(UpdateInterval, token);
    token.ThrowIfCancellationRequested();
    RunPass();
  }
}

void ResourceRecharger::RunPass() {
  for (const auto& model : std::vector(_rechargeables)) {
    if (IsCountingUp(*model)) Guarded([&] { Recharge(*model); });
  }
}

void ResourceRecharger::Recharge(ResourceModel& model) {
  if (const auto& record = model.PlayerResource()) {
    model.SetPlayerResource(
        std::make_shared<PlayerResource>(_gateway.BalanceUpdater().Update(*record, _playerProfile.Loaded())));
  }
  model.SetTimeUntilRecharge(TimeUntilRecharge(model));
  UpdateCap(model);
}

std::optional<TimeSpan> ResourceRecharger::TimeUntilRecharge(const ResourceModel& model) const {
  if (!IsCountingUp(model)) return std::nullopt;
  const TimeSpan elapsed = _dateTimeService.CurrentUtcTime() - model.PlayerResource()->LastRecharged();
  const std::int64_t rate = model.Blueprint().RechargeRate;
  // `rate` is in minutes per step and above zero, as `TryRegister` checks. With a rate of 5 and 12
  // minutes elapsed, 12 / 5 + 1 gives step 3, due at minute 15, so 3 minutes and 1 second are
  // returned.
  const std::int64_t steps = elapsed.Ticks() / TimeSpan::TicksPerMinute / rate + 1;
  // The extra second keeps a countdown in whole seconds from showing zero.
  return TimeSpan::FromMinutes(1) * rate * steps - elapsed + TimeSpan::FromSeconds(1);
}

void ResourceRecharger::UpdateCap(ResourceModel& model) {
  model.SetCap(_gateway.BalanceUpdater().GetCap(model.Blueprint(), _playerProfile.Loaded()));
}

}  // namespace Zendra::Vantorra::Game
