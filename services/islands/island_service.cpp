/*
 * Works out which event islands are open, when they start and how long they last. Two inputs
 * decide this: the island's blueprint requirement, and the player's finished dungeons. A check
 * stores its outcome as a flag in the island's model, and the event lists read that flag, so a
 * check has to run before them. Checks and start times need a loaded profile, and `Loaded()`
 * throws without one.
 */
#include "services/islands/island_service.h"

#include <algorithm>

#include "rules/requirements/unlock_window.h"
#include "services/dungeons/dungeon_service.h"
#include "services/gateway/api_gateway_client.h"
#include "services/profile/player_profile_service.h"

namespace Zendra::Vantorra::Game {

namespace {

std::optional<TimeSpan> TimeUntil(DateTime moment) {
  // A moment that is exactly now counts as past and gives none.
  const TimeSpan time = moment - SystemClock::UtcNow();
  return time > TimeSpan::Zero ? std::optional(time) : std::nullopt;
}

}  // namespace

void IslandModel::SetIsEventAvailable(bool isAvailable) {
  OnEventIslandAvailabilityChange(bool{_isEventAvailable}, isAvailable);
  // Stored last, so a listener that reads `IsEventAvailable()` during the callback still gets the
  // old value and must use the callback's argument.
  _isEventAvailable = isAvailable;
}

std::string IIslandService::RemainingTimeInStringForm(TimeSpan time) {
  // Under an hour the minutes are shown, so 59 min 30 s gives "59 minutes". From an hour on they
  // are dropped: 25 h 50 min gives "1d 1h".
  if (time.TotalHours() < 1) return fmt::format("Ends in: {0} minutes", time.Minutes());
  return fmt::format("Ends in: {0}d {1}h", time.Days(), time.Hours());
}

std::string IIslandService::StartTimeInStringForm(TimeSpan time) {
  if (time.TotalHours() < 1) return fmt::format("Start in: {0} minutes", time.Minutes());
  return fmt::format("Start in: {0}d {1}h", time.Days(), time.Hours());
}

IslandService::IslandService(ApiGatewayClient& gateway, DungeonService& dungeonService,
                             IPlayerProfileService& profileService)
    : ServiceBase(gateway.Blueprints().IslandRepository()),
      _dungeonService(dungeonService),
      _profileService(profileService) {}

std::string IslandService::GetAssetIdFromIsland(const std::string& islandId) const {
  const auto island = Get(islandId);
  return island ? island->Blueprint().AssetsId : std::string();
}

void IslandService::VerifyCampaignEventAvailability(IslandModel& island) {
  // An island without a requirement needs no start. One with a requirement but no known start
  // stays closed, even if the unlock rule has no objection.
  const bool isAvailable = VerifyRequirements(island) && (!island.Blueprint().Requirement || StartDateTime(island));
  // The setter announces each call, so the comparison keeps repeated checks from raising false
  // changes.
  if (isAvailable != island.IsEventAvailable()) island.SetIsEventAvailable(isAvailable);
}

bool IslandService::VerifyRequirements(const IslandModel& island) const {
  const UnlockRequirementsDispatcher dispatcher(_dungeonService.FinishedRepository());
  // `Verify` gives back what still stands in the way; an empty result means the island is
  // unlocked.
  return dispatcher.Verify(island.Blueprint().Requirement, _profileService.PlayerProfileModel().Loaded()).empty();
}

IslandService::Models IslandService::GetAvailableEventsCampaign() {
  // Must come first, since the filter below reads the stored flags.
  VerifyCampaignEventsAvailability();
  Models events = Where(GetAll(), [](const auto& island) { return island->IsEvent() && island->IsEventAvailable(); });
  // The next event is by definition not available yet, so it cannot be in the list twice.
  if (const auto next = GetNextCampaignToStart()) events.push_back(next);
  return events;
}

std::optional<TimeSpan> IslandService::GetEventRemainingTime(const IslandModel& island) const {
  const auto start = StartDateTime(island);
  // A start exists only where there is a requirement, so the dereference is covered. Started at
  // 10:00 with 48 active hours, an event has 46 hours left at 12:00 the same day.
  return start ? TimeUntil(start->AddHours(island.Blueprint().Requirement->ActiveHours.value_or(0))) : std::nullopt;
}

std::optional<TimeSpan> IslandService::GetStartEventRemainingTime(const IslandModel& island) const {
  const auto start = StartDateTime(island);
  return start ? TimeUntil(*start) : std::nullopt;
}

Task<> IslandService::FillCacheAsync(Task<Blueprints> blueprints) {
  // A new model starts with its flag at false, so an event looks closed until the next check.
  for (const auto& island : co_await blueprints) Store(std::make_shared<IslandModel>(island->Id, island));
}

void IslandService::VerifyCampaignEventsAvailability() {
  for (const auto& island : GetAll()) VerifyCampaignEventAvailability(*island);
}

std::shared_ptr<IslandModel> IslandService::GetNextCampaignToStart() const {
  const Models coming = Where(GetAll(), [this](const auto& island) {
    // Leaves out events whose start has passed though they are not open, such as those already
    // over.
    return island->IsEvent() && !island->IsEventAvailable() && GetStartEventRemainingTime(*island);
  });
  // `min_element` would return the end iterator for an empty list, which must not be dereferenced.
  if (coming.empty()) return nullptr;
  return *std::ranges::min_element(coming, {}, [this](const auto& island) { return StartDateTime(*island); });
}

// Unlike the unlock rule, this knows a fixed date also while the required dungeon is still unfinished.
std::optional<DateTime> IslandService::StartDateTime(const IslandModel& island) const {
  const auto& requirement = island.Blueprint().Requirement;
  if (!requirement) return std::nullopt;
  const Guid playerId = _profileService.PlayerProfileModel().Loaded().Id;
  auto afterDungeon = _dungeonService.FinishedRepository().GetFinishedTime(requirement->DungeonPlayed, playerId);
  if (afterDungeon) afterDungeon = afterDungeon->AddHours(requirement->DungeonPlayedHoursDelay);
  // An empty optional compares less than a filled one, so a single known time wins and two unknown
  // ones give none. With both known the later counts: a date of 1 May 00:00 against a dungeon
  // finished on 30 April at 20:00 with 6 hours' delay gives 1 May 02:00.
  return std::max(requirement->DateTimeMustHavePassed, afterDungeon);
}

}  // namespace Zendra::Vantorra::Game
