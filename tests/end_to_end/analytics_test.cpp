/*
 * Runs the game against a test server and reads the analytics events back from the file that the
 * social sink writes. Tests call Begin first, then trigger events, step the game so that they are
 * sent, and compare the names from Sent. Sent returns only what is new since its previous call, so
 * each call also moves the starting point of the next. The properties stay in `values` for
 * ExpectValues, and the final test replaces the sinks with mocks.
 */
#include <fstream>
#include <thread>

#include "services/characters/character_service.h"
#include "services/resources/resource_service.h"
#include "services/state/global_state_service.h"
#include "shell/analytics/analytics_pipeline.h"
#include "shell/analytics/screen_events.h"
#include "tests/support/game/game_test.h"

namespace Zendra::Vantorra::Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Logged between two ordinary events in the first test and expected to be missing from the file,
// without holding up the event after it.
struct ClashingEvent {
  int Fps = 0;
};
// Boost.Describe can list only the members named here, so a field added to the struct has to be
// added to this line too.
BOOST_DESCRIBE_STRUCT(ClashingEvent, (), (Fps))

class Analytics : public GameTest {
 protected:
  // Taking the start-up events out here lets the tests compare exact lists of what they cause
  // themselves.
  void Begin() {
    Start().Step(20);
    atStart = Sent();
  }

  /// The names of the events that reached the social sink's file since the last call; their values go to `values`.
  std::vector<std::string> Sent() {
    std::ifstream file(dataFolder.Path() / "social_events.jsonl");
    std::vector<std::string> names;
    std::size_t number = 0;
    for (std::string line; std::getline(file, line);) {
      // The file is read from its beginning each time. If three lines were read before and five
      // are there now, only the fourth and fifth are parsed.
      if (++number <= _linesRead) continue;
      const auto event = ParseJson(line);
      // A later event of the same name replaces the properties of the earlier one.
      values[names.emplace_back(event.at("event"))] = event.at("properties");
    }
    _linesRead = number;
    return names;
  }

  // An expected value of "absent" requires that the property is missing. Values are compared as
  // strings, numbers included, and an event that was never read makes `at` throw.
  void ExpectValues(const std::string& event, const std::map<std::string, std::string>& expected) {
    for (const auto& [key, value] : expected)
      EXPECT_EQ(values.at(event).value(key, "absent"), value) << event << ' ' << key;
  }

  static void Change(const std::string& resourceId, std::int64_t difference, AnalyticsEventSource source) {
    auto& resources = Service<IResourceService>();
    PlayerResource record;
    record.ResourceId = resourceId;
    // The record carries the new balance rather than the difference: 50 with a difference of -30
    // is sent as 20.
    record.Amount = resources.CreateOrGet(resourceId)->Amount() + difference;
    resources.UpdateWithResults(std::vector{record}, source);
  }

  std::vector<std::string> atStart;
  std::map<std::string, Json> values;

 private:
  std::size_t _linesRead = 0;
};

TEST_F(Analytics, EventsCarryTheProfileAndLeaveOneAFrameInOrderFromAnyThread) {
  server.GrantHero("Dorvik", 1, 7);
  server.SetTeam({"Dorvik"});
  Begin();
  EXPECT_THAT(atStart, testing::IsSupersetOf({"app_activated", "app_start"}));

  auto& adapter = Service<IAnalyticsAdapter>();
  // The join ends the other thread's call before the next event is logged, so the expected order
  // is certain.
  std::thread([&] { adapter.LogEvent(MerchantShopVisitedEventFactory::Create()); }).join();
  adapter.LogEvent(ClashingEvent{});
  adapter.LogEvent(PlayerStateChangedFactory::Create(12, AnalyticsEventSource::PlayerLevelUp));
  // Three events are waiting, but a single frame may let out only one.
  game->Step(1);
  EXPECT_THAT(Sent(), ElementsAre("merchant_shop_visited"));
  game->Step(5);
  EXPECT_THAT(Sent(), ElementsAre("player_state_changed"));
  ExpectValues("player_state_changed", {{"id", "12"},
                                        {"details", "PlayerLevelUp"},
                                        {"hero_at_max_rank", "1"},
                                        {"player_level", "1"},
                                        {"strongest_team", "Dorvik"},
                                        {"player_id", server.PlayerId().ToString()}});

  // With the team request answering 500, the event logged next must not appear in the file.
  network.Inject("player/teams", Server::Fault::Status(500));
  adapter.LogEvent(MerchantShopVisitedEvent{});
  game->Step(2);
  EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(Analytics, EachKindOfResourceHasItsOwnEvent) {
  server.SetBalance("currency_soft", 50);
  server.GrantHero("Dorvik", 3);
  Begin();
  const auto hero = Service<ICharacterService>().GetByHeroToken("Dorvik Token");
  const auto token = hero->Blueprint().Hero().TokenResourceId;
  Change("currency_soft", -30, AnalyticsEventSource::MerchantShop);
  // This is 2^24 + 1, the first whole number that a 32-bit float cannot hold, so a detour through
  // float would show as 16777216.
  Change(token, 16'777'217, AnalyticsEventSource::GachaShop);
  Change("energy_campaign", -6, AnalyticsEventSource::LevelComplete);
  game->Step(5);
  // Three changes give four events, because gaining a hero token is reported both as a token and
  // for its hero.
  EXPECT_THAT(Sent(), ElementsAre("currency_changed", "token_changed", "hero_token_received", "item_changed"));
  ExpectValues("currency_changed",
               {{"category", "None"}, {"change_type", "Spent"}, {"value", "30"}, {"source", "MerchantShop"}});
  ExpectValues("token_changed",
               {{"id", token}, {"change_type", "Gained"}, {"type", "hero_token"}, {"value", "16777217"}});
  ExpectValues("hero_token_received", {{"hero_level", "3"}, {"source", "GachaShop"}, {"context", "absent"}});
  // `sc` is the gold left after the first change, 50 - 30 = 20.
  ExpectValues("item_changed", {{"id", "energy_campaign"}, {"value", "6"}, {"sc", "20"}});

  // A difference of zero is still reported, and it counts as "Spent".
  Change(token, 0, AnalyticsEventSource::None);
  Service<IHeroAnalytics>().LogAbilityUpgrade(*hero, hero->Blueprint().ActiveAbilityIds.at(0));
  game->Step(5);
  EXPECT_THAT(Sent(), ElementsAre("token_changed", "hero_ability_upgrade"));
  ExpectValues("token_changed", {{"change_type", "Spent"}});
  ExpectValues("hero_ability_upgrade", {{"context", "Sword Slash"}, {"ability_level", "1"}});
  EXPECT_THAT(values["hero_ability_upgrade"].value("active_ability", ""), testing::HasSubstr("Sword Slash_1,"));
}

TEST_F(Analytics, LevelsAndSessionsAreReportedUpToTheQuit) {
  server.GrantHero("Brakka");
  server.SetTeam({"Brakka", "Dorvik"});
  Begin();
  Service<GlobalStateService>().CurrentIslandId = "greenhollow";
  // The survivor count of -1 is not written as a number: `hero_survived` is expected to be absent.
  Service<ILevelStateAnalytics>().LogLevelFinished(true, LevelStateEventOutCome::Win, -1);
  // Pausing ends the session and resuming starts another, which the destruction of the game then
  // ends. The events can still be read afterwards because Sent needs only the file.
  Engine::Current().SetPaused(true);
  Engine::Current().SetPaused(false);
  game.reset();
  EXPECT_THAT(Sent(), ElementsAre("level_finished", "session_ended", "session_started", "session_ended"));
  ExpectValues("level_finished", {{"level_type", "Regular"},
                                  {"auto_enabled", "True"},
                                  {"level_out_come", "Win"},
                                  {"team_info", "Brakka;Dorvik"},
                                  {"hero_survived", "absent"}});
}

TEST_F(Analytics, AFailingSinkDoesNotKeepAnEventFromTheNext) {
  struct Sink final : IAnalyticsController {
    MOCK_METHOD(void, LogEvent, (const std::string&, const EventParameters&), (override));
  };
  const auto first = std::make_shared<Sink>();
  const auto second = std::make_shared<Sink>();
  EXPECT_CALL(*first, LogEvent).WillOnce(testing::Throw(IOException("The disk is full.")));
  EXPECT_CALL(*second, LogEvent("app_start", testing::_));
  // The exception of the first sink must stay inside this call, as one that escaped would fail the
  // test even if the second sink had been reached.
  CompositeAnalyticsController({first, second}).LogEvent("app_start", EventParameters::object());
}

}  // namespace
}  // namespace Zendra::Vantorra::Game
