#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "rules/economy/resource.h"
#include "services/model.h"

namespace Zendra::Vantorra::Game {

/// The resources that the game's code names.
namespace ResourceType {
inline constexpr const char* CampaignEnergy = "energy_campaign";
/// The beginning of every hero token's id.
inline constexpr const char* HeroToken = "token";
inline constexpr const char* HardCurrency = "currency_hard";
inline constexpr const char* SoftCurrency = "currency_soft";
}  // namespace ResourceType

/// The player's balance of one resource. It recharges only while something listens to `AmountChanged`.
class ResourceModel : public BlueprintModel<Resource> {
 public:
  ResourceModel(std::string id, Shared<Resource> blueprint, Shared<Vantorra::PlayerResource> playerResource = nullptr);

  /// Null while the server has no record of this balance.
  const Shared<Vantorra::PlayerResource>& PlayerResource() const { return _playerResource; }
  void SetPlayerResource(Shared<Vantorra::PlayerResource> playerResource);

  std::int64_t Amount() const { return _amount; }
  /// How much the latest record changed the amount.
  std::int64_t AmountChangedDiff() const { return _amountChangedDiff; }

  /// 0 unless the resource recharges and has a cap.
  std::int64_t Cap() const { return _cap; }
  void SetCap(std::int64_t cap) { AssignIfDifferent(_cap, cap, CapChanged); }

  std::optional<TimeSpan> TimeUntilRecharge() const { return _timeUntilRecharge; }
  void SetTimeUntilRecharge(std::optional<TimeSpan> time) {
    AssignIfDifferent(_timeUntilRecharge, time, TimeUntilRechargeChanged);
  }

  bool HasCap() const { return HasBlueprint() && Blueprint().DefaultCap > 0; }
  bool IsCapped() const { return !HasCap() || _amount >= _cap; }
  bool IsRechargeable() const { return HasBlueprint() && Blueprint().RechargeRate > 0; }
  bool IsHeroToken() const { return Id().starts_with(ResourceType::HeroToken); }
  bool IsCurrency() const { return Id() == ResourceType::SoftCurrency || Id() == ResourceType::HardCurrency; }
  bool IsItem() const { return !IsHeroToken() && !IsCurrency(); }
  /// "1 250", or "80/107" with a cap.
  std::string GetAmountPresentation() const;

  ValueChangedCallback<Shared<Vantorra::PlayerResource>> PlayerResourceChanged;
  ValueChangedCallback<std::int64_t> AmountChanged;
  ValueChangedCallback<std::int64_t> CapChanged;
  ValueChangedCallback<std::optional<TimeSpan>> TimeUntilRechargeChanged;

 private:
  Shared<Vantorra::PlayerResource> _playerResource;
  std::int64_t _amount = 0;
  std::int64_t _amountChangedDiff = 0;
  std::int64_t _cap = 0;
  std::optional<TimeSpan> _timeUntilRecharge;
};

}  // namespace Zendra::Vantorra::Game
