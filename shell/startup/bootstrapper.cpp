/*
 * Takes the game from launch to its first scene in one coroutine. Each step is awaited before the
 * next begins, except for the content download and the overlay that follows it, which go on
 * alongside. The later steps share the tutorial's position in _ftueService: ShowIntroStory and
 * HandleAssetsSyncing may advance it, and LoadFirstScene picks the scene from where it then
 * stands. A name in _firstScene leaves the tutorial out and opens that scene once the services and
 * the download are done.
 */
#include "shell/startup/bootstrapper.h"

#include "foundation/assets/assets_downloader.h"
#include "foundation/core/log.h"
#include "foundation/core/service_locator.h"
#include "foundation/messaging/messages.h"
#include "foundation/messaging/messenger_service.h"
#include "foundation/scenes/scene_names.h"
#include "foundation/scenes/scene_service.h"
#include "foundation/tasks/routine_helper.h"
#include "foundation/tasks/task_helper.h"
#include "platform/core/heap.h"
#include "platform/core/log.h"
#include "platform/tasks/waits.h"
#include "platform/tasks/workers.h"
#include "services/analytics/analytics_adapter.h"
#include "services/characters/character_service.h"
#include "services/characters/team_service.h"
#include "services/cloud/crash_reporting.h"
#include "services/cloud/telvane_service.h"
#include "services/device/quality_settings_service.h"
#include "services/dungeons/dungeon_service.h"
#include "services/feature_gates/feature_gate_service.h"
#include "services/ftue/ftue_behaviours.h"
#include "services/ftue/ftue_service.h"
#include "services/gateway/api_gateway_client.h"
#include "services/gateway/auth_service.h"
#include "services/islands/island_service.h"
#include "services/pips/pip_service.h"
#include "services/profile/player_profile_service.h"
#include "services/resources/resource_service.h"
#include "services/shops/gacha_service.h"
#include "services/shops/purchase_service.h"
#include "shell/analytics/screen_events.h"
#include "shell/startup/scene_shortcut.h"

namespace Zendra::Vantorra::Game::Shell {
namespace {

using namespace std::chrono_literals;
using Stopwatch = std::chrono::steady_clock;

constexpr int PollMilliseconds = 100;

template <class T>
T& Locate() {
  return ServiceLocator<T>::Service();
}

// Dividing one duration by another gives a plain count, cut towards zero: 1.9 ms is logged as 1.
// The steady clock keeps changes of the system's time out of the result.
void LogTime(fmt::format_string<std::int64_t> text, Stopwatch::time_point start) {
  Log::Instance().Info(LogChannel::Bootstrapper, fmt::format(text, (Stopwatch::now() - start) / 1ms));
}

/// Hands back to the system the memory that parsing the server's answers left free, and the driver's code that only
/// its start ran.
void Cleanup() {
  const auto start = Stopwatch::now();
  ReturnFreeMemory();
  ReleaseIdleCode();
  LogTime("gc time {0}ms", start);
}

bool ForcesBattle(const FtueStepBehaviour& behaviour) {
  using enum FtueStepBehaviourType;
  return behaviour.Type == ForceGoToCombat || behaviour.Type == ForceGoToFtueCombat;
}

Task<bool> ShowTermsOfServices() { return Locate<ITelvaneService>().HandleRequiredConsents("en-US"); }

}  // namespace

// Initialize drops the returned task, so nobody would receive an exception that left this
// coroutine. The handler therefore takes everything, reports it and puts up the failure text.
Task<> Bootstrapper::Run() {
  try {
    CrashReportInitializer::Initialize();
    Engine::Current().SetTargetFrameRate(QualitySettingsService::FrameRate);
    _bootstrapperOverlay->Show();
    co_await StartUsingLegacyMode();
    Cleanup();
    // Reached only when all of StartUsingLegacyMode has succeeded; a failed login leaves the flag
    // as it was.
    SystemOf<StartUpFlag>().IsStarted = true;
    co_await InitializeTermsOfService();
    // Returns at the overlay's first wait. From there the overlay follows the download by itself
    // while the steps below run.
    _bootstrapperOverlay->Hide();
    if (_firstScene.empty()) ShowIntroStory();
    co_await HandleAssetsSyncing();
    co_await LoadFirstScene();
  } catch (...) {
    ReportUnhandled(std::current_exception());
    SetLoadingMessage(FailureText);
  }
}

Task<> Bootstrapper::StartUsingLegacyMode() {
  const auto start = Stopwatch::now();
  co_await Locate<AuthService>().InitializeAsync();
  Locate<IAnalyticsAdapter>().LogEvent(AppStartEventFactory::Create());
  SetLoadingMessage("Creating session...");
  co_await Locate<ITelvaneService>().Start();

  co_await Locate<ICharacterService>().CacheAllAsync();
  Locate<ICharacterService>().Initialize();
  co_await Locate<TeamService>().CacheAllAsync();
  const auto leveling = Locate<ApiGatewayClient>().ConfigHandler().Get<PlayerLevelingConfig>();
  co_await Locate<IPlayerProfileService>().InitializeAsync(Locate<IResourceService>(), leveling);
  co_await Locate<IResourceService>().CacheAllAsync();
  Locate<FeatureGateService>().Initialize();
  co_await Locate<DungeonService>().CacheAllAsync();
  // Works with the teams and dungeons cached above, so it can't move ahead of either
  // CacheAllAsync.
  co_await Locate<DungeonService>().ValidateRequirementsAsync(Locate<TeamService>());
  co_await Locate<IIslandService>().CacheAllAsync();
  co_await Locate<PurchaseService>().Initialize();
  Locate<PipService>().Initialize();
  co_await Locate<GachaService>().CacheAllAsync();

  SetLoadingMessage(DownloadingText);
  // Runs as a routine and isn't awaited, so the time logged below leaves the download out.
  // HandleAssetsSyncing later waits for its end through IsSyncing.
  RoutineHelper::StartRoutine(Locate<IAssetsDownloader>().SyncRemoteAssetsAsync(), ERoutineGroup::FILE_LOADING);
  LogTime("start time {0}ms", start);
}

// The terms cover all of the loading screen but its bottom, where half a line of its message would peek out under them.
// Like the bar, which shows the download only once they are answered, the message waits for the answer.
Task<> Bootstrapper::InitializeTermsOfService() {
  // An empty list of completed steps marks a new player. Anyone with a step behind them skips the
  // question.
  const bool isFirstTime = _ftueService->GetModel().StepsCompleted.StepsCompleted.empty();
  if (!isFirstTime) co_return;
  SetLoadingMessage("");
  // After a first false the question comes again at once; from the second on, 1.5 seconds pass
  // between tries: ask, ask, pause, ask. Only a true answer or an exception ends this.
  if (!co_await ShowTermsOfServices()) {
    while (!co_await ShowTermsOfServices()) co_await RealDelay(1500ms);
  }
  SetLoadingMessage(DownloadingText);
}

void Bootstrapper::ShowIntroStory() const {
  // The player may have done what the open step teaches, and quit before it ended.
  if (_ftueService->CheckStepMeetSkipConditions(_ftueService->GetCurrentStep())) {
    // At most one step is passed over here, as the new one isn't tested in turn.
    _ftueService->GoToNextStep();
    _ftueService->GoToNextStepBehaviour();
  }
  // A battle needs the downloads, so it waits for the first scene.
  const auto* behaviour = _ftueService->GetCurrentStepBehaviour();
  if (behaviour && !ForcesBattle(*behaviour)) _ftueService->TryExecuteBehaviour();
}

Task<> Bootstrapper::HandleAssetsSyncing() {
  co_await TaskHelper::WaitWhile([] { return Locate<IAssetsDownloader>().IsSyncing(); }, {}, PollMilliseconds);
  // Nothing in this loop waits. It relies on each pass moving on to the next behaviour until the
  // tutorial leaves the first-time step.
  while (_firstScene.empty() && IsInFirstTimeStep()) {
    _ftueService->TryExecuteBehaviour();
    _ftueService->GoToNextStepBehaviour();
  }
}

Task<> Bootstrapper::LoadFirstScene() {
  if (!_firstScene.empty()) co_return OpenSceneDirectly(_firstScene);
  co_await TaskHelper::WaitWhile([this] { return IsInFirstTimeStep(); }, {}, PollMilliseconds);
  ShouldStartOnCombatScene() ? TryLoadCombatScene() : TryLoadMainScene();
}

bool Bootstrapper::IsInFirstTimeStep() const {
  // No current step gives false, so the loops and waits that ask this come to an end.
  const auto* step = _ftueService->GetCurrentStep();
  return step && step->HasCondition(FtueCondition::FirstTimeInGame);
}

bool Bootstrapper::ShouldStartOnCombatScene() const {
  if (!_ftueService->GetCurrentStep() || !_ftueService->CheckStepMeetConditions(true)) return false;
  const auto isBattleLocation = [](const FtueStepCondition& condition) {
    // A value that names no location gives no match, and neither does Main. Any other location in
    // a Location condition counts as a battle's.
    const auto location = TryParseEnum<Locations>(condition.Value);
    return condition.Condition == FtueCondition::Location && location && *location != Locations::Main;
  };
  return std::ranges::any_of(_ftueService->GetCurrentStep()->ConditionList, isBattleLocation) &&
         ForcesBattle(*_ftueService->GetCurrentStepBehaviour());
}

void Bootstrapper::TryLoadCombatScene() const {
  // Called once ShouldStartOnCombatScene has said yes, so the behaviour is one of the two that
  // ForcesBattle accepts.
  const auto& behaviour = *_ftueService->GetCurrentStepBehaviour();
  std::string scene = SceneNames::GetCorrectCombatScene();
  if (behaviour.Type != FtueStepBehaviourType::ForceGoToCombat) {
    // Keeps the mode and swaps in the tutorial's scene: CombatHybrid becomes FtueHybridCombat,
    // anything else FtueClassicCombat.
    scene = scene == SceneNames::CombatHybrid ? SceneNames::FtueHybridCombat : SceneNames::FtueClassicCombat;
  }
  FtueForceGoToCombatBehaviour(scene, true).Execute(behaviour);
}

void Bootstrapper::TryLoadMainScene() const {
  const auto* behaviour = _ftueService->GetCurrentStepBehaviour();
  // Loading the main scene already does what this behaviour asks for, so the tutorial moves past
  // it first.
  if (behaviour && behaviour->Type == FtueStepBehaviourType::ForceGoToMain) _ftueService->GoToNextStepBehaviour();
  Locate<ISceneService>().LoadScene(SceneNames::Main);
}

void Bootstrapper::SetLoadingMessage(std::string text) const {
  _messengerService->Publish(LoadingEventMessage(std::move(text)));
}

}  // namespace Zendra::Vantorra::Game::Shell
