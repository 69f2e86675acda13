/*
 * Plays sample battles with the AI to get one sound log per mode, then replays altered logs on a
 * newly created battle of the same setup. Record and PlayBack share the log format, and the
 * leading letter ties a log to its mode.
 */
#include "combat_engine/ai/auto_battle.h"
#include "commons/json/json.h"
#include "tests/fuzz/subjects/subjects.h"
#include "tests/support/battles/sample_battle.h"

namespace Zendra::Vantorra::Fuzzing {
namespace {

using namespace Combat;

template <class Action>
std::string Record(auto manager) {
  manager->Initialize(Testing::BattleSetup::Context());
  PlayWithAi(*manager);
  return DumpJson(ToJson(CombatResult<Action>{GetActions<Action>(manager->State()), "signature"}));
}

template <class Action>
void PlayBack(auto manager, const std::string& log) {
  // Parsing comes before the battle is set up, so malformed text throws early.
  const auto result = FromJsonText<CombatResult<Action>>(log);
  manager->Initialize(Testing::BattleSetup::Context());
  Replay(*manager, result.Actions);
}

}  // namespace

// The first letter picks the mode.
Subject BattleLogs() {
  const auto battle = std::make_shared<Testing::BattleSetup>();
  Testing::AddSampleBattle(*battle);
  return {{'h' + Record<Hybrid::CombatAction>(battle->CreateHybrid()),
           'c' + Record<Classic::CombatAction>(battle->CreateClassic())},
          [battle](const std::string& input) {
            // Letters other than 'c' mean hybrid; an empty input throws in substr.
            if (input.starts_with('c'))
              return PlayBack<Classic::CombatAction>(battle->CreateClassic(), input.substr(1));
            PlayBack<Hybrid::CombatAction>(battle->CreateHybrid(), input.substr(1));
          }};
}

}  // namespace Zendra::Vantorra::Fuzzing
