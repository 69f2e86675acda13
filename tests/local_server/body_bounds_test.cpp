/*
 * Sends oversized, deeply nested and badly typed JSON to the server while a transaction holds the
 * store, and expects a 400 that names the offending part. The cases pair a path and a body with
 * the parameter that the error record must carry, and snapshots on both sides show that nothing
 * was stored. A second test calls the bounds check directly with tiny limits, where each bound can
 * be counted by hand.
 */
#include "local_server/battles.h"
#include "local_server/endpoints.h"
#include "local_server/realm.h"
#include "tests/local_server/server_fixture.h"

namespace Zendra::Vantorra::Server {
namespace {

using Bodies = ServerTest;

/// A battle's log in text, with so many actions that each aim at a team of four.
std::string BattleLog(std::size_t actions, const std::string& lastAction = "") {
  // One id serves as the card and as all four targets, so the log is well formed but names nothing
  // that exists.
  const Guid id = Guid::NewGuid();
  const std::string action =
      fmt::format(R"({{"CardId":"{0}","Position":1,"SelectedCombatantIds":["{0}","{0}","{0}","{0}"]}})", id);
  std::string log = R"({"Signature":"unknown","Actions":[)";
  // The comma goes before each action but the first, so a lastAction that follows others must
  // bring its own.
  for (std::size_t i = 0; i < actions; ++i) log += (i == 0 ? "" : ",") + action;
  return log + lastAction + "]}";
}

TEST_F(Bodies, WhatNoRealCallSendsIsRefusedWhileTheStoreIsBusyWithAnother) {
  const std::string team = fmt::format("player/teams/{}/combatants", server.Team().Id);
  const auto guids = [](std::size_t count) {
    Json list = Json::array();
    for (std::size_t i = 0; i < count; ++i) list.push_back(Guid::NewGuid().ToString());
    return list.dump();
  };
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  std::string manyFields = "{";
  // Each field ends in a comma, which the DeviceAccountId appended below makes valid. The body is
  // thus proper JSON with the needed field last, and only its size can be refused.
  for (int i = 0; i < 100'000; ++i) manyFields += fmt::format(R"("f{}":{},)", i, i);
  manyFields += R"("DeviceAccountId":"a"})";
  const struct {
    std::string Path, Body, Parameter;
  } cases[] = {
      {team, guids(100'000), "body"},
      {team, guids(PlayerTeam::MaxSize + 1), "body"},
      {team, deep, "body"},
      {"auth", R"({"DeviceAccountId":"a","Locale":)" + deep + "}", "Locale"},
      {"auth", manyFields, "body"},
      {"combat/resolve", BattleLog(MaxBattleActions + 1), "Actions"},
      {"combat/classic/resolve", BattleLog(MaxBattleActions + 1), "Actions"},
      // Parsed whole before it is found to be no log at all.
      {"combat/resolve", BattleLog(MaxBattleActions - 1, R"(,{"Position":"first"})"), ""},
      {"player/profile/name", guids(2), ""},
  };
  const std::string before = Snapshot();

  // Had any of them waited for the store, which this test holds, its client would have given up.
  JsonClient other({.BaseAddress = server.Address(), .Timeout = TimeSpan::FromSeconds(20)});
  server.Transact([&](Realm&) {
    for (const auto& [path, body, parameter] : cases) {
      const auto answer = other.Send(RequestBuilder::Post(path, HttpContent{body}));
      EXPECT_EQ(answer.StatusCode, 400) << path << ' ' << body.substr(0, 40);
      // A record without a Parameter reads as empty text, which is what the last two cases expect.
      EXPECT_EQ(ParseJson(answer.Content).value("Parameter", ""), parameter) << path << ' ' << body.substr(0, 40);
    }
  });
  EXPECT_EQ(Snapshot(), before);

  // The longest log that a battle may have is taken, and found to belong to no battle.
  EXPECT_EQ(StatusOf(RequestBuilder::Post("combat/resolve", HttpContent{BattleLog(MaxBattleActions)})), 403);
  const auto ids = server.Team().CombatantIds;
  EXPECT_EQ(Post<PlayerTeam>(team, std::vector{ids[1], ids[0], ids[2], ids[3]}).CombatantIds,
            (std::vector{ids[1], ids[0], ids[2], ids[3]}));
}

TEST(BodyBounds, CountEveryValueAndNameTheFieldPastItsBound) {
  // With these bounds [[1,2],[3,4],[5,6]] passes on depth and items, but holds 1 + 3 + 6 = 10
  // values. {"List":[[[1]]]} holds few values but is four levels deep.
  const BodyBounds bounds{.Depth = 3, .Values = 8, .Items = 3};
  const struct {
    const char* Body;
    const char* Parameter;
  } refused[] = {
      {"[1,2,3,4]", "body"},           {R"({"a":1,"b":2,"c":3,"d":4})", "body"}, {R"({"List":[[2,3,4,5]]})", "List"},
      {R"({"List":[[[1]]]})", "List"}, {R"([[1,2],[3,4],[5,6]])", "body"},
  };
  for (const auto& [body, parameter] : refused) {
    try {
      VerifyBodyBounds(body, bounds);
      // Reached only if nothing was thrown.
      ADD_FAILURE() << body;
    } catch (const ArgumentOutOfRangeException& error) {
      EXPECT_EQ(error.ParamName(), parameter) << body;
    }
  }
  for (const char* body : {"[1,2,3]", R"({"a":[[1,2,3]],"b":null})", R"([[],[1],{"x":2}])", "\"text\""}) {
    EXPECT_NO_THROW(VerifyBodyBounds(body, bounds)) << body;
  }
  // Text that is no JSON is a format error, not a bound that was passed.
  for (const char* body : {"", "[1,", "{}}", "nul"}) EXPECT_THROW(VerifyBodyBounds(body, bounds), FormatException);
}

}  // namespace
}  // namespace Zendra::Vantorra::Server
