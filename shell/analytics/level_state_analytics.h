/*
 * Shapes the record of a level event and the classes that build and log it. The factory gets its
 * game services through injected members instead of its constructor, so the logger needs only the
 * adapter and can own the factory as a plain member. Nothing is cached between events.
 */
#pragma once

#include <optional>
#include <string>

#include <boost/describe.hpp>

#include "platform/container/injected.h"
#include "services/analytics/analytics_loggers.h"

namespace Zendra::Vantorra::Game {

class IAnalyticsAdapter;
class DungeonService;
class IIslandService;
class TeamService;
struct GlobalStateService;

struct LevelStateEvent {
  std::string LevelType;
  std::string LevelId;
  // Read from the shared combat model, whereas `AutoEnabled` is passed in by the caller; the two
  // are not compared.
  std::optional<bool> QuickPlay;
  bool AutoEnabled = false;
  // The heroes' asset ids, joined by semicolons.
  std::string TeamInfo;
  LevelStateEventOutCome LevelOutCome = LevelStateEventOutCome::None;
  // Absent at the start of a level, and when the caller gives a negative count.
  std::optional<int> HeroSurvived;
  // 0 means that no speed model exists yet.
  int CombatSpeed = 0;
};
BOOST_DESCRIBE_STRUCT(LevelStateEvent, (),
                      (LevelType, LevelId, QuickPlay, AutoEnabled, TeamInfo, LevelOutCome, HeroSurvived, CombatSpeed))

/// Describes the level that is being played.
class LevelStateEventFactory {
 public:
  LevelStateEvent Create(bool autoEnabled, LevelStateEventOutCome levelOutCome, std::optional<int> heroSurvived) const;

  std::string LevelId() const;
  /// An error when the current island is unknown.
  std::string LevelType() const;
  /// Absent before the first battle.
  std::optional<bool> IsAutoPlaying() const;

 private:
  std::string TeamInfo() const;

  Injected<GlobalStateService> _globalState;
  Injected<DungeonService> _dungeonService;
  Injected<IIslandService> _islandService;
  Injected<TeamService> _teamService;
};

class LevelStateAnalytics final : public ILevelStateAnalytics {
 public:
  explicit LevelStateAnalytics(IAnalyticsAdapter& adapter) : _adapter(adapter) {}

  void LogLevelStarted(bool autoEnabled) override;
  void LogLevelFinished(bool autoEnabled, LevelStateEventOutCome levelOutCome,
                        std::optional<int> heroSurvived) override;

 private:
  IAnalyticsAdapter& _adapter;
  LevelStateEventFactory _factory;
};

}  // namespace Zendra::Vantorra::Game
