/*
 * Supplies what a scripted battle needs in place of the server's configuration and the engine's
 * changes of state. The configuration is filled once in the constructor as JSON items and looked
 * up by key, while a change of health makes a new combatant state and hands the presentation over
 * to it.
 */
#include "tutorial/battles/scripted_states.h"

#include "combat_engine/abilities/effects.h"
#include "combat_scene/model/presented_combatant.h"
#include "commons/json/json.h"
#include "rules/combatants/combatant_configs.h"
#include "rules/progression/progression_configs.h"

namespace Zendra::Vantorra::Game::Tutorial {

template <class T>
void FtueReadOnlyConfigHandler::Add(const T& config) {
  auto item = std::make_shared<ConfigItem>();
  item->Id = T::ConfigKey;
  item->Value = ToJson(config);
  _items[T::ConfigKey] = std::move(item);
}

FtueReadOnlyConfigHandler::FtueReadOnlyConfigHandler() : _comparer(JsonSerializerAdapter::Default()) {
  Add(UnlockingConfig{{{HeroRarity::Rare}, {HeroRarity::Epic}, {HeroRarity::Legendary}}});
  const Dictionary<int, FixedPoint> starFactors{{0, FixedPoint::One}};
  Add(StatsCalculationConfig{starFactors, starFactors, starFactors});
  Add(ShieldCalculationConfig{{{1, FixedPoint::One}}});
  Add(PowerCalculationConfig{.PassiveAbilityCountContributionPoints = {{0, FixedPoint::Zero}},
                             .AscensionTierContributionPoints = {{1, FixedPoint::Zero}}});
}

Shared<ConfigItem> FtueReadOnlyConfigHandler::GetItem(const std::string& configKey) const {
  const auto item = _items.find(configKey);
  // An unknown key gives null and not an exception.
  return item == _items.end() ? nullptr : item->second;
}

const IJsonSerializer& FtueReadOnlyConfigHandler::Serializer() const { return JsonSerializerAdapter::Default(); }

std::shared_ptr<CombatantState> CreateCombatantStateWithCorrectStat(CombatantState& state, FixedPoint health) {
  const HealEffect origin;
  const auto listOf = [](std::span<const AbilityState> abilities) {
    return std::vector(abilities.begin(), abilities.end());
  };
  // Starts from the initial stats, not the current ones. A combatant that began with 500 health
  // and is now at 300 gets a copy with 500 as its initial and, say, 120 as its current health;
  // earlier changes to other stats are not carried over.
  auto copy = std::make_shared<CombatantState>(
      FtueStatsState(state.CurrentStats().InitialStats(), &origin, Stat::Health, health), state.Combatant(),
      state.SharedCharacter(), state.LandingAbility() ? std::optional(*state.LandingAbility()) : std::nullopt,
      listOf(state.ActiveAbilities()), listOf(state.PassiveAbilities()), state.Type());
  // Read before the old state is cleared, or the presentation would be lost.
  SetPresentation(*copy, FindPresentation(state));
  SetPresentation(state, nullptr);
  return copy;
}

}  // namespace Zendra::Vantorra::Game::Tutorial
