#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commons/json/json.h"
#include "foundation/namespaces.h"
#include "services/cloud/sdk/event_file.h"

namespace Zendra::Vantorra::Game {

class ITelvaneService;

/// An event's values by key, in the order of their declaration: a flat object of flags, integers and texts.
using EventParameters = Json;

/// Takes one finished event.
class IAnalyticsController {
 public:
  virtual ~IAnalyticsController() = default;
  virtual void LogEvent(const std::string& eventName, const EventParameters& eventParams) = 0;
};

/// Hands each event to its controllers in turn. The failure of one is logged, and does not affect the others.
class CompositeAnalyticsController final : public IAnalyticsController {
 public:
  explicit CompositeAnalyticsController(std::vector<std::shared_ptr<IAnalyticsController>> controllers)
      : _controllers(std::move(controllers)) {}

  void LogEvent(const std::string& sourceName, const EventParameters& sourceParams) override;

 private:
  std::vector<std::shared_ptr<IAnalyticsController>> _controllers;
};

/// Sends to the cloud services, every value as text. Events are dropped until their session has started.
class TelvaneAnalyticsController final : public IAnalyticsController {
 public:
  explicit TelvaneAnalyticsController(ITelvaneService& telvaneService) : _telvaneService(telvaneService) {}

  void LogEvent(const std::string& sourceName, const EventParameters& sourceParams) override;

 private:
  ITelvaneService& _telvaneService;
};

/// The app-event logging of a social network.
class ISocialAdapter {
 public:
  virtual ~ISocialAdapter() = default;

  virtual void Init(std::function<void()> onInitComplete) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(const std::string& eventName, std::optional<float> valueToSum,
                           const EventParameters& eventParams) = 0;
};

/// Stands in for the network: everything goes to "social_events.jsonl" in the data folder, and no further.
class SocialAdapter final : public ISocialAdapter {
 public:
  SocialAdapter();

  void Init(std::function<void()> onInitComplete) override;
  bool IsInitialized() const override { return _isInitialized; }
  void ActivateApp() override { _file.Log("app_activated", {}); }
  void LogAppEvent(const std::string& eventName, std::optional<float> valueToSum,
                   const EventParameters& eventParams) override;

 private:
  EventFile _file;
  bool _isInitialized = false;
};

class SocialAnalyticsController final : public IAnalyticsController {
 public:
  explicit SocialAnalyticsController(std::shared_ptr<ISocialAdapter> adapter);

  void LogEvent(const std::string& sourceName, const EventParameters& sourceParams) override {
    _adapter->LogAppEvent(sourceName, std::nullopt, sourceParams);
  }

 private:
  std::shared_ptr<ISocialAdapter> _adapter;
};

}  // namespace Zendra::Vantorra::Game
