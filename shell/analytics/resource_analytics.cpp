#include "shell/analytics/resource_analytics.h"

#include <cstdlib>

#include "services/analytics/analytics_adapter.h"
#include "services/characters/character_service.h"
#include "services/resources/resource_model.h"

namespace Zendra::Vantorra::Game {

void CurrencyResourceAnalytics::LogResourceChanged(const ResourceModel& resource, ResourceChangeType changeType,
                                                   CurrencyChangedCategory category, AnalyticsEventSource source) {
  if (!resource.IsCurrency() || !resource.HasBlueprint()) return;
  _adapter.LogEvent(CurrencyChangedEvent{.Category = category,
                                         .ChangeType = changeType,
                                         .Type = resource.Blueprint().Name,
                                         .Value = std::abs(resource.AmountChangedDiff()),
                                         .Source = source});
}

void HeroResourceAnalytics::LogResourceChanged(const ResourceModel& resource, ResourceChangeType,
                                               CurrencyChangedCategory, AnalyticsEventSource source) {
  if (!resource.IsHeroToken() || !resource.HasBlueprint()) return;
  const auto hero = _characterService->GetByHeroToken(resource.Blueprint().Name);
  if (!hero) return;
  if (resource.AmountChangedDiff() > 0) {
    _heroAnalytics.LogHeroTokenReceived(*hero, resource, source);
  } else {
    _heroAnalytics.LogHeroTokenConsumed(*hero, resource, source);
  }
}

void ItemResourceAnalytics::LogResourceChanged(const ResourceModel& resource, ResourceChangeType changeType,
                                               CurrencyChangedCategory category, AnalyticsEventSource source) {
  if (!resource.IsItem() || !resource.HasBlueprint()) return;
  _adapter.LogEvent(ItemChangedEvent{.Category = category,
                                     .ChangeType = changeType,
                                     .Value = std::abs(resource.AmountChangedDiff()),
                                     .Type = resource.Blueprint().Name,
                                     .Source = source,
                                     .Id = resource.Id()});
}

void CompositeResourceAnalytics::LogResourceChanged(const ResourceModel& resource, ResourceChangeType changeType,
                                                    CurrencyChangedCategory category, AnalyticsEventSource source) {
  for (const auto& logger : _loggers) logger->LogResourceChanged(resource, changeType, category, source);
}

}  // namespace Zendra::Vantorra::Game
