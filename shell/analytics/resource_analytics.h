#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "platform/container/injected.h"
#include "services/analytics/analytics_loggers.h"

// Each logger acts on its own kind of resource, and lets the others pass.
namespace Zendra::Vantorra::Game {

class IAnalyticsAdapter;
class ICharacterService;

struct CurrencyChangedEvent {
  CurrencyChangedCategory Category = CurrencyChangedCategory::None;
  ResourceChangeType ChangeType = ResourceChangeType::Gained;
  std::string Type;
  std::int64_t Value = 0;
  AnalyticsEventSource Source = AnalyticsEventSource::None;
};
BOOST_DESCRIBE_STRUCT(CurrencyChangedEvent, (), (Category, ChangeType, Type, Value, Source))

struct ItemChangedEvent {
  CurrencyChangedCategory Category = CurrencyChangedCategory::None;
  ResourceChangeType ChangeType = ResourceChangeType::Gained;
  std::int64_t Value = 0;
  std::string Type;
  AnalyticsEventSource Source = AnalyticsEventSource::None;
  std::string Id;
};
BOOST_DESCRIBE_STRUCT(ItemChangedEvent, (), (Category, ChangeType, Value, Type, Source, Id))

class CurrencyResourceAnalytics final : public IResourceAnalytics {
 public:
  explicit CurrencyResourceAnalytics(IAnalyticsAdapter& adapter) : _adapter(adapter) {}

  void LogResourceChanged(const ResourceModel& resource, ResourceChangeType changeType,
                          CurrencyChangedCategory category, AnalyticsEventSource source) override;

 private:
  IAnalyticsAdapter& _adapter;
};

class HeroResourceAnalytics final : public IResourceAnalytics {
 public:
  explicit HeroResourceAnalytics(IHeroAnalytics& heroAnalytics) : _heroAnalytics(heroAnalytics) {}

  void LogResourceChanged(const ResourceModel& resource, ResourceChangeType changeType,
                          CurrencyChangedCategory category, AnalyticsEventSource source) override;

 private:
  IHeroAnalytics& _heroAnalytics;
  Injected<ICharacterService> _characterService;
};

class ItemResourceAnalytics final : public IResourceAnalytics {
 public:
  explicit ItemResourceAnalytics(IAnalyticsAdapter& adapter) : _adapter(adapter) {}

  void LogResourceChanged(const ResourceModel& resource, ResourceChangeType changeType,
                          CurrencyChangedCategory category, AnalyticsEventSource source) override;

 private:
  IAnalyticsAdapter& _adapter;
};

class CompositeResourceAnalytics final : public IResourceAnalytics {
 public:
  explicit CompositeResourceAnalytics(std::vector<std::shared_ptr<IResourceAnalytics>> loggers)
      : _loggers(std::move(loggers)) {}

  void LogResourceChanged(const ResourceModel& resource, ResourceChangeType changeType,
                          CurrencyChangedCategory category, AnalyticsEventSource source) override;

 private:
  std::vector<std::shared_ptr<IResourceAnalytics>> _loggers;
};

}  // namespace Zendra::Vantorra::Game
