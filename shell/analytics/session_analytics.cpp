#include "shell/analytics/session_analytics.h"

#include "platform/core/engine.h"
#include "shell/analytics/analytics_pipeline.h"

namespace Zendra::Vantorra::Game {

void SessionAnalytics::LogSessionStarted() { _adapter.LogEvent("SessionStarted", SessionEvent{}); }

void SessionAnalytics::LogSessionEnded() { _adapter.LogEvent("SessionEnded", SessionEvent{}); }

void SessionAnalyticsController::OnWake() {
  _pause = Engine::Current().OnPause.Subscribe([this](bool isPaused) { OnApplicationPause(isPaused); });
  _quit = Engine::Current().OnQuit.Subscribe([this] { OnApplicationQuit(); });
}

void SessionAnalyticsController::OnApplicationPause(bool isPaused) {
  if (isPaused) {
    _sessionAnalytics->LogSessionEnded();
  } else {
    _sessionAnalytics->LogSessionStarted();
  }
}

void SessionAnalyticsController::OnApplicationQuit() {
  _sessionAnalytics->LogSessionEnded();
  _scheduler->Flush();
}

}  // namespace Zendra::Vantorra::Game
