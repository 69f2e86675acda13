#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "platform/tasks/cancellation.h"
#include "platform/tasks/task.h"
#include "services/resources/resource_model.h"

namespace Zendra::Vantorra::Game {

class ApiGatewayClient;
class DateTimeService;
class PlayerProfileModel;

/// Lets the watched resources refill between the server's answers, by the server's own rule.
class ResourceRecharger {
 public:
  static constexpr std::chrono::milliseconds UpdateInterval{200};

  ResourceRecharger(ApiGatewayClient& gateway, PlayerProfileModel& playerProfile,
                    const DateTimeService& dateTimeService);
  ResourceRecharger(const ResourceRecharger&) = delete;
  ~ResourceRecharger() { _running.Cancel(); }

  /// Takes a rechargeable resource that it does not have yet, and brings it up to date.
  void TryRegister(const std::shared_ptr<ResourceModel>& model);

 private:
  Task<> RunAsync(CancellationToken token);
  void RunPass();
  void Recharge(ResourceModel& model);
  std::optional<TimeSpan> TimeUntilRecharge(const ResourceModel& model) const;
  void UpdateCap(ResourceModel& model);

  ApiGatewayClient& _gateway;
  PlayerProfileModel& _playerProfile;
  const DateTimeService& _dateTimeService;
  std::vector<std::shared_ptr<ResourceModel>> _rechargeables;
  Subscription _profileChanged;
  CancellationSource _running;
};

}  // namespace Zendra::Vantorra::Game
