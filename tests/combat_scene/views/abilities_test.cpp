/*
 * Puts one performer at a time on the battle's stage, lets it use its abilities and checks what is
 * left afterwards. Enter builds two teams around the performer, Play picks targets from its table
 * row and starts the ability, and Film does both and saves a strip of pictures. One test requires
 * the stage to return to rest, one interrupts the abilities midway and one films a selection. Play
 * relies on the actor and teams that the latest Enter left in the fixture.
 */
#include <map>

#include "commons/collections/lists.h"
#include "platform/graphics/cameras/virtual_camera.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/shader_values.h"
#include "platform/graphics/window.h"
#include "platform/scene/world.h"
#include "tests/combat_scene/views/views_test.h"
#include "tests/support/screenshots.h"

namespace Zendra::Vantorra::Game {
namespace {

constexpr int Landing = 3;
// Has no entry of its own in Affects: Play caps the index at Landing, and the two landings differ
// in the flag given to PlayLandingSkill.
constexpr int ShortLanding = 4;

struct Performer {
  std::string Name;
  CharacterColor Color;
  /// Whom each ability, and then the landing, affects: one opponent or all (o, O), one ally or all (a, A), itself (s).
  std::vector<std::string> Affects;

  // A fourth entry is the landing, which marks a hero: Dorvik's four entries make him one, the
  // Ogre's three do not.
  bool IsHero() const { return Affects.size() > Landing; }
};

using enum CharacterColor;
const std::vector<Performer> Performers = {{"Dorvik", Red, {"o", "A", "o", "O"}},
                                           {"Quilby", Green, {"o", "o", "O", "A"}},
                                           {"Morvash", Blue, {"o", "s", "O", "A"}},
                                           {"Pellarin", Purple, {"o", "a", "OA", "A"}},
                                           {"Ugrum", Red, {"o", "a", "A", "A"}},
                                           {"Brakka", Red, {"O", "os", "o", "O"}},
                                           {"Nerissa", Blue, {"o", "O", "O", "O"}},
                                           {"Thornwick", Green, {"o", "s", "A", "O"}},
                                           {"Zephrin", Yellow, {"o", "os", "O", "O"}},
                                           {"Vexa", Purple, {"o", "s", "o", "o"}},
                                           {"Solenne", Yellow, {"o", "A", "A", "A"}},
                                           {"Gorrund", Blue, {"o", "o", "OA", "O"}},
                                           {"Goblin", Green, {"o", "o"}},
                                           {"Sporeling", Green, {"o", "o"}},
                                           {"Skeleton", Purple, {"o", "o"}},
                                           {"Raider", Yellow, {"o", "O"}},
                                           {"Hexer", Purple, {"o", "a"}},
                                           {"Ogre", Blue, {"o", "Os", "O"}},
                                           {"Colossus", Yellow, {"o", "os", "O"}},
                                           {"GloomKing", Purple, {"os", "o", "O"}}};

/// A performer on the battle's stage, between two teams.
class Abilities : public ViewsTest {
 protected:
  void SetUp() override {
    ViewsTest::SetUp();
    stage = Instantiate(LoadTemplate("Combat/StageLayout"));
    blender = stage->Find("BattleCamera")->AddComponent<CameraBlender>();
  }

  // Clears both teams and seats the performer at index place, 0 to 3, instead of the usual figure.
  // Seats are filled in the order 2, 1, 3, 0, so front() of either team is the figure at index 2.
  // Callers pass 0 or 1, which keeps a single-ally target from being the performer itself.
  void Enter(const Performer& performer, int place) {
    for (const auto& view : stage->GetComponentsInChildren<CharacterView>(Among::All)) view->Owner().DestroyNow();
    allies.clear();
    opponents.clear();
    const std::map<std::string, std::vector<std::string>> teams = {
        {"Player", {"Quilby", "Dorvik", "Morvash", "Pellarin"}}, {"Enemy", {"Ogre", "Goblin", "Raider", "Skeleton"}}};
    for (const auto& [side, names] : teams) {
      // Sides are relative to the performer: for the Goblin, who is no hero, the Enemy side gives
      // false == false and so becomes its own.
      const bool isOwnSide = (side == "Player") == performer.IsHero();
      for (const int i : {2, 1, 3, 0}) {
        const bool isActor = isOwnSide && i == place;
        const auto view = Spawn(isActor ? performer.Name : names[i], stage->Find(side + std::to_string(i + 1)));
        view->SetRotationTowardsCamera(true, false);
        if (side == "Enemy") view->FlipParticleSystems();
        (isOwnSide ? allies : opponents).push_back(view);
        if (isActor) actor = view;
      }
    }
    actor->SetColor(performer.Color);
    if (performer.IsHero()) actor->SetCameraRigBlender(blender);
    Step(2);
  }

  // Letters become targets in the order written: Brakka's ability 1, "os", gives the first
  // opponent and then the actor, while "OA" gives all opponents and then the allies, the actor
  // among them. The ability must be below CountOf, or a row without a landing would be read past
  // its end.
  Task<> Play(const Performer& performer, int ability) {
    Targets targets;
    for (const char whom : performer.Affects[std::min(ability, Landing)]) {
      const Targets& team = std::tolower(whom) == 'o' ? opponents : allies;
      if (std::isupper(whom)) {
        targets.insert(targets.end(), team.begin(), team.end());
      } else {
        targets.push_back(whom == 's' ? Ref<TargetView>(actor) : team.front());
      }
    }
    actor->SetAbilityResult(std::make_shared<FixedResult>(targets));
    if (ability < Landing) return actor->PlayAbilityTimelineAsync(ability);
    actor->SetLandingSkillPositions({0, 11, 8}, {0.4f, 0, 0.8f});
    return actor->PlayLandingSkill({}, ability == ShortLanding);
  }

  void Film(const Performer& performer, int ability) {
    constexpr int Columns = 3, Frames = 12, StepsPerFrame = 4;
    const auto name = performer.Name + '_' + std::to_string(ability);
    auto& graphics = SystemOf<Graphics>();
    Enter(performer, ability == 2 ? 0 : 1);
    const Bitmap idle = graphics.Screenshot().Halved();
    const int idleCalls = graphics.Counts().Calls;
    Play(performer, ability);
    // A step of no time lets the timeline get under way, so that its duration can be read before
    // the first picture.
    Step(1, 0);
    const double length = actor->Components().TimelineChooser->Director().Duration();
    Bitmap strip(idle.Width * Columns, idle.Height * Frames / Columns);
    int mostCalls = 0;
    for (int frame = 0; frame < Frames; ++frame) {
      // Twelve pictures at thirteenths of the length leave out both ends: with 2.6 seconds they
      // lie 0.2 apart, in four steps of 0.05, and the last is at 2.4. Frame 7 lands in column 1,
      // row 2.
      Step(StepsPerFrame, length / (Frames + 1) / StepsPerFrame);
      strip.Paste(graphics.Screenshot().Halved(), frame % Columns * idle.Width, frame / Columns * idle.Height);
      mostCalls = std::max<int>(mostCalls, graphics.Counts().Calls);
    }
    EXPECT_GT(mostCalls, idleCalls + 2) << name;
    EXPECT_LT(mostCalls, 100) << name;
    SaveScreenshot("abilities/" + name, strip);
    Step(5);
  }

  // Heroes have three abilities and two landings, one more than their row has entries; for the
  // others the row's length is the count.
  static int CountOf(const Performer& performer) { return performer.IsHero() ? 5 : std::ssize(performer.Affects); }

  Window window{{.IsOffscreen = true}};
  Ref<SceneObject> stage;
  Ref<CameraBlender> blender;
  Ref<CharacterView> actor;
  Targets allies, opponents;
};

TEST_F(Abilities, EachSettlesItsNumbersMakesASoundAndLeavesAllAsItWas) {
  int arrivals = 0;
  listening += bus.Subscribe<TriggerAnimationMessage>(
      [&](const auto& event) { arrivals += event.TriggerName == "HeroesArrival"; });
  for (const auto& performer : Performers) {
    Enter(performer, 0);
    // The model and the camera are taken in world space, but the weapon relative to its parent and
    // without its scale, so it is judged by how it sits there.
    const auto pose = [&] {
      std::vector<Mat4> matrices;
      for (const char* node : {"Model", "Reference"}) matrices.push_back(actor->Owner().Find(node)->WorldMatrix());
      const auto weapon = actor->Owner().Find("RightWeapon");
      matrices.push_back(ComposeMatrix(weapon->LocalPosition(), weapon->LocalRotation(), Vec3(1)));
      matrices.push_back(blender->Owner().WorldMatrix());
      return matrices;
    };
    // This count includes inactive components and the next leaves them out, so one finds leftover
    // objects and the other finds things left hidden or showing.
    const auto objects = [&] { return stage->GetComponentsInChildren<Component>(Among::All).size(); };
    const auto shown = [&] { return stage->GetComponentsInChildren<Component>().size(); };
    // Taken once per performer, not per ability, so small drifts that add up over several
    // abilities show as well.
    const auto rest = pose();
    const auto counts = std::pair(objects(), shown());
    for (int ability = 0; ability < CountOf(performer); ++ability) {
      SCOPED_TRACE(performer.Name + ' ' + std::to_string(ability));
      hits.clear();
      sounds.clear();
      arrivals = 0;
      const auto play = Play(performer, ability);
      // Long frames, so that whatever a timeline fails to end at rest shows.
      Step(14, 0.31);
      ASSERT_TRUE(play.IsCompleted());
      ASSERT_FALSE(hits.empty());
      EXPECT_EQ(hits.back(), -1);
      EXPECT_FALSE(sounds.empty());
      // Compares a count with a bool: exactly one arrival for the landings 3 and 4, none for 0 to
      // 2.
      EXPECT_EQ(arrivals, ability >= Landing);
      EXPECT_EQ(std::pair(objects(), shown()), counts);
      EXPECT_EQ(ShaderValues::Global().GetFloat("_SceneryDim"), 0);
      const auto after = pose();
      for (std::size_t i = 0; i < rest.size(); ++i) {
        for (int axis = 0; axis < 4; ++axis) EXPECT_LT(glm::distance(after[i][axis], rest[i][axis]), 0.01f) << i;
      }
    }
  }
}

TEST_F(Abilities, AnyOfThemMayBeCutShortByTheSceneOrOutliveItsTargets) {
  for (const auto& performer : Performers) {
    for (int ability = 0; ability < CountOf(performer); ++ability) {
      SCOPED_TRACE(performer.Name + ' ' + std::to_string(ability));
      Enter(performer, 1);
      const auto play = Play(performer, ability);
      Step(1, 0);
      Step(1, 0.45);
      opponents.front()->Owner().DestroyNow();
      Step(1, 0.45);
      // Even abilities lose their actor and odd ones the whole stage, 0.9 seconds in. Either way
      // the task has to complete without fault or cancellation, so that code awaiting it can go
      // on.
      ability % 2 ? stage->SetActive(false) : actor->Owner().Destroy();
      Step(2);
      EXPECT_TRUE(play.IsCompleted() && !play.IsFaulted() && !play.IsCanceled());
      EXPECT_EQ(ShaderValues::Global().GetFloat("_SceneryDim"), 0);
      // The next round spawns its teams onto this stage, so it is switched on again.
      stage->SetActive(true);
    }
  }
}

// Films a few, or all that the characters named in VANTORRA_STRIPS can do.
TEST_F(Abilities, ShowTheirEffectsOnTheFrameStrips) {
  const std::map<std::string, std::vector<int>> samples = {{"Dorvik", {0, 2}}, {"Pellarin", {0}}, {"Colossus", {1}}};
  const char* asked = std::getenv("VANTORRA_STRIPS");
  FromBundle("green_environment_001", "");
  SystemOf<World>().LoadScene("Green_Environment_001", LoadMode::Additive);
  // The handler reads actor and opponents when a hit arrives, so one subscription serves performer
  // after performer. Targets on the performer's own side play no hurt animation.
  listening += bus.Subscribe<TriggerDamageOnTargetMessage>([&](const auto& hit) {
    for (const auto& target : actor->AbilityTargets()) {
      if (hit.TargetIndex < 0 && Contains(opponents, target))
        target.As<CharacterView>()->TriggerAnimation("HurtTrigger");
    }
  });
  for (const auto& performer : Performers) {
    for (int ability = 0; ability < CountOf(performer); ++ability) {
      const bool isSample = samples.contains(performer.Name) && Contains(samples.at(performer.Name), ability);
      // Once the variable is set, the samples no longer count: a value holding Dorvik and Ogre
      // films everything those two can do.
      if (asked ? std::string(asked).find(performer.Name) != std::string::npos : isSample) Film(performer, ability);
    }
  }
}

}  // namespace
}  // namespace Zendra::Vantorra::Game
