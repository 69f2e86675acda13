/*
 * Draws the game's figures into an offscreen window, saves the pictures as sheets and checks what
 * can be measured in them. Cast opens asset bundles when they are first needed, instantiates
 * models and photographs them; outlines are then compared to show that figures and poses differ,
 * that animations move and, pixel by pixel, that reduced meshes look the same. Further tests drive
 * the animation controller by triggers and flags and read state names and the height of the head.
 * The last one fills a battle stage and limits the cost of drawing it.
 */
#include <algorithm>
#include <array>
#include <functional>
#include <map>

#include "commons/text.h"
#include "platform/animation/animation_controller.h"
#include "platform/assets/assets.h"
#include "platform/graphics/cameras/camera.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/meshes/model.h"
#include "platform/graphics/renderers/mesh_renderer.h"
#include "platform/graphics/shader.h"
#include "platform/graphics/texture.h"
#include "platform/graphics/window.h"
#include "platform/scene/world.h"
#include "tests/support/engine_test.h"
#include "tests/support/screenshots.h"

namespace Zendra::Vantorra::Platform {
namespace {

using Names = std::vector<std::string>;

const Names Heroes = {"Dorvik",  "Quilby",    "Morvash", "Pellarin", "Ugrum",   "Brakka",
                      "Nerissa", "Thornwick", "Zephrin", "Vexa",     "Solenne", "Gorrund"};
const Names Enemies = {"Goblin", "Sporeling", "Skeleton", "Raider", "Hexer", "Ogre", "Colossus", "GloomKing"};
constexpr Color Paper{0.62f, 0.72f, 0.8f, 1};

/// Pictures in rows.
class Sheet {
 public:
  explicit Sheet(int columns) : _columns(columns) {}

  void Add(Bitmap picture) { _pictures.push_back(std::move(picture)); }
  void Save(const std::string& name) const {
    // The first picture sets the size of the cells, so the others must match it. A sheet without
    // pictures throws here.
    const int width = _pictures.at(0).Width, height = _pictures[0].Height, count = _pictures.size();
    // Rounds up to whole rows: 10 pictures in 4 columns give (10 + 3) / 4 = 3.
    Bitmap sheet(_columns * width, (count + _columns - 1) / _columns * height);
    // In 4 columns picture 5 goes to column 1 of row 1.
    for (int i = 0; i < count; ++i) sheet.Paste(_pictures[i], i % _columns * width, i / _columns * height);
    SaveScreenshot(name, sheet);
  }

 private:
  int _columns;
  std::vector<Bitmap> _pictures;
};

class Cast : public EngineTest {
 protected:
  static void Open(const std::string& bundle) {
    auto& assets = SystemOf<Assets>();
    // Several figures and tests may ask for the same bundle, so it is opened only if it isn't open
    // yet.
    if (!assets.IsOpen(bundle)) assets.OpenBundle(bundle, Engine::DefaultContentFolder() / "server/assets" / bundle);
  }
  static Ref<SceneObject> Load(const std::string& bundle, const std::string& name) {
    Open(bundle);
    return LoadTemplate(bundle + ':' + name);
  }
  static Ref<SceneObject> Spawn(const std::string& character, Ref<SceneObject> parent = nullptr) {
    // The bundle's name is in lower case, as in gloomking3d for GloomKing. Only the Model child of
    // the template is instantiated.
    return Instantiate(Load(ToLower(character) + "3d", "ID_Character_Visual")->Find("Model"), parent);
  }
  static AnimationController& ControllerOf(const Ref<SceneObject>& model) {
    return *model->GetComponent<AnimationController>();
  }

  /// Seen from `turn` degrees to the figure's right, showing `height` units from just below the ground.
  static Bitmap Photograph(glm::ivec2 size, float height, float turn) {
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->SetTarget(std::make_shared<RenderTarget>(size.x, size.y));
    camera->SetBackdrop(Backdrop::Color, Paper);
    camera->SetFieldOfView(20);
    camera->Owner().SetEuler({10, 180 + turn, 0});
    // The visible height grows in proportion to distance, so dividing by its value at distance 1
    // gives the distance at which `height` fills the picture: 4.2 / 0.35 = 12. Aiming at 0.43 of
    // the height shows about -0.3 to 3.9 of 4.2 units. The field of view and the angles must be
    // set before this.
    camera->Owner().SetPosition(AxisUp * height * 0.43f - camera->Owner().Forward() * height / camera->ViewSizeAt(1).y);
    SystemOf<Graphics>().DrawNow(*camera);
    Bitmap picture = camera->Target()->Read();
    // Removed at once, so that no camera is left over to take part in later frames.
    camera->Owner().DestroyNow();
    return picture;
  }

  // Gives the share of the pixels covered by either figure that only one of them covers. Two
  // figures of 100 pixels that share 80 give 40 / 120 = 0.33. Both pictures must have the same
  // size; if both are empty the result is not a number, and the checks that it exceeds a limit
  // fail.
  static float DifferenceInOutline(const Bitmap& a, const Bitmap& b) {
    float differing = 0, covered = 0;
    for (std::size_t i = 0; i < a.Pixels.size(); ++i) {
      // The corner pixel stands for the background, so the figure must not reach into it.
      const bool inA = a.Pixels[i] != a.Pixels[0], inB = b.Pixels[i] != b.Pixels[0];
      differing += inA != inB;
      covered += inA || inB;
    }
    return differing / covered;
  }

  // Goes in steps of a fiftieth of a second, so 2.2 seconds are 110 steps.
  void Wait(float seconds) { Step(static_cast<int>(std::lround(seconds * 50)), 0.02); }

  Window window{{.IsOffscreen = true}};
};

TEST_F(Cast, EveryoneHasASilhouetteOfTheirOwnOnTheContactSheets) {
  // Kept over both sheets, so enemies are compared with the heroes as well: 20 figures make 190
  // pairs.
  std::map<std::string, Bitmap> seen;
  for (const auto& [title, names] : {std::pair("cast_heroes", Heroes), std::pair("cast_enemies", Enemies)}) {
    Sheet front(4), side(4);
    for (const auto& name : names) {
      const auto model = Spawn(name);
      // A skeleton scaled to 1.5 is shown 6.3 units high, so that large figures fit. Those below 1
      // keep the 4.2 and look small in the picture, as they are.
      const float height = std::max(model->Find("Skeleton")->LocalScale().y, 1.0f) * 4.2f;
      front.Add(Photograph({480, 480}, height, 12));
      const Bitmap picture = Photograph({480, 480}, height, 50);
      side.Add(picture);
      for (const auto& [other, theirs] : seen) EXPECT_GT(DifferenceInOutline(picture, theirs), 0.15f) << name << other;
      seen[name] = picture;
      // The figures stand in the same place, so each must be gone before the next is photographed.
      model->DestroyNow();
    }
    front.Save(title);
    side.Save(title + std::string("_in_battle"));
  }

  Sheet others(3);
  for (const auto& [bundle, name] :
       {std::pair("tobble_merchant", "ID_Character_Visual"), std::pair("id_wooden_gacha", "GachaTome"),
        std::pair("id_royal_gacha", "GachaTome")}) {
    const auto model = Instantiate(Load(bundle, name)->Find("Model"));
    others.Add(Photograph({480, 480}, 4, 20));
    model->DestroyNow();
  }
  others.Save("cast_others");
}

TEST_F(Cast, EveryHeroHasThreeDifferentCardPoses) {
  // Nine columns put three heroes with their three poses in each row.
  Sheet sheet(9);
  for (const auto& name : Heroes) {
    std::vector<Bitmap> poses;
    for (const char* card : {"Card1", "Card2", "Card3"}) {
      const auto pose = Instantiate(Load(ToLower(name) + "3d", card));
      const Bitmap picture = Photograph({220, 280}, 4, 0);
      // Poses are compared only within one hero. The body stays the same, so the limit is much
      // lower than between figures.
      for (const Bitmap& other : poses) EXPECT_GT(DifferenceInOutline(picture, other), 0.02f) << name << card;
      sheet.Add(poses.emplace_back(picture));
      pose->DestroyNow();
    }
  }
  sheet.Save("cast_cards");
}

TEST_F(Cast, EveryTriggerMovesTheFigureOnTheFrameStrips) {
  const std::map<std::string, std::vector<std::pair<std::string, std::string>>> sheets = {
      {"attacks",
       {{"Dorvik", "Attack"},
        {"Morvash", "Attack"},
        {"Zephrin", "Attack"},
        {"Thornwick", "Attack"},
        {"Vexa", "Attack"},
        {"Quilby", "Attack"},
        {"Pellarin", "Attack"},
        {"Ugrum", "Attack"}}},
      {"skills",
       {{"Sporeling", "Attack"},
        {"Solenne", "Buff"},
        {"Gorrund", "Passive"},
        {"Morvash", "Ability_1"},
        {"Brakka", "Ability_2"},
        {"Nerissa", "Ability_2"},
        {"Quilby", "Ability_2"},
        {"Vexa", "Ability_2"}}},
      {"reactions",
       {{"Dorvik", "Run"},
        {"Dorvik", "Arrive"},
        {"Goblin", "Hurt"},
        {"Raider", "Incapacitated"},
        {"Skeleton", "Death"},
        {"Pellarin", "Revive"},
        {"Zephrin", "Victory"},
        {"Brakka", "LandingSkill"}}},
      {"gestures",
       {{"Ugrum", "Ability_2"},
        {"Hexer", "Ability_3"},
        {"Dorvik", "LevelUp"},
        {"Zephrin", "IdleReady_Gesture"},
        {"Quilby", "IdleStand_Gesture"},
        {"Solenne", "IdleStand_Touch"},
        {"Morvash", "Pay"}}}};
  for (const auto& [title, strips] : sheets) {
    // One row for each trigger, as a strip has nine frames.
    Sheet sheet(9);
    for (const auto& [name, trigger] : strips) {
      const auto model = Spawn(name);
      // Taken before the trigger, as the pose that the frames are measured against.
      const Bitmap idle = Photograph({220, 220}, 5.4f, 55);
      ControllerOf(model).SetTrigger(trigger + "Trigger");
      // A step of no time lets the controller enter the new state, so that the clip asked for next
      // is the triggered one, still at its beginning.
      Step(1, 0);
      const float length = ControllerOf(model).ClipOf(ControllerOf(model).StateName())->Length();
      float movement = 0;
      for (int frame = 0; frame < 9; ++frame) {
        // Nine steps of a tenth show the clip from 0.1 to 0.9 of its length. For Arrive they reach
        // 1.8 lengths and so also show what follows the clip.
        Step(1, length * (trigger == "Arrive" ? 0.2 : 0.1));
        const Bitmap picture = Photograph({220, 220}, 5.4f, 55);
        // The largest difference counts, because a movement may start and end close to the idle
        // pose.
        movement = std::max(movement, DifferenceInOutline(idle, picture));
        sheet.Add(picture);
      }
      EXPECT_GT(movement, 0.1f) << name << ' ' << trigger;
      model->DestroyNow();
    }
    sheet.Save("cast_" + title);
  }
}

TEST_F(Cast, TheBattlesFiguresLookTheSameWithoutTheTrianglesBuriedInThem) {
  const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
  camera->SetTarget(std::make_shared<RenderTarget>(400, 400));
  camera->SetBackdrop(Backdrop::Color, Paper);
  const auto photograph = [&](Vec3 euler, float distance, float fieldOfView, Vec3 focus) {
    camera->SetFieldOfView(fieldOfView);
    camera->Owner().SetEuler(euler);
    // Moves back from the focus along the line of sight, which keeps the focus in the middle. The
    // angles must be set first.
    camera->Owner().SetPosition(focus - camera->Owner().Forward() * distance);
    SystemOf<Graphics>().DrawNow(*camera);
    return camera->Target()->Read();
  };
  for (const char* name : {"Dorvik", "Quilby", "Morvash", "Pellarin", "Goblin", "Sporeling"}) {
    SCOPED_TRACE(name);
    const auto model = Spawn(name);
    // Mid-swing, limbs turned at their joints.
    ControllerOf(model).SetTrigger("AttackTrigger");
    Wait(0.35f);
    std::vector<std::pair<Ref<SkinnedMeshRenderer>, std::array<std::shared_ptr<Mesh>, 2>>> meshes;
    for (const auto& renderer : model->GetComponentsInChildren<SkinnedMeshRenderer>()) {
      const Model* source = renderer->SharedMesh() ? renderer->SharedMesh()->Source() : nullptr;
      // A mesh that wasn't built from a model can't be built again in two ways.
      if (!source) continue;
      // At the detail that a battle draws them with at 1280x720.
      const auto pruned = std::make_shared<Mesh>(source->Build(0.84f));
      const auto kept = std::make_shared<Mesh>(source->Build(0.84f, true));
      // If nothing were removed, comparing the pictures would prove nothing.
      EXPECT_LT(pruned->Contents().Indices.size(), kept->Contents().Indices.size()) << renderer->Owner().Name();
      // The order matters: drawnWith takes 0 for the pruned meshes and 1 for the kept ones.
      meshes.push_back({renderer, {pruned, kept}});
    }
    const auto drawnWith = [&](int which, auto&& picture) {
      for (auto& [renderer, both] : meshes) renderer->SetSharedMesh(both[which]);
      return picture();
    };
    // The order matters here too. The flash stays on the renderers until the stealthy view clears
    // it, and that view's shader is not put back, so it has to be the last. Each view is taken
    // twice, once for each set of meshes, and sets up the same look both times.
    const std::pair<std::string, std::function<Bitmap()>> views[] = {
        {"battle", [&] { return photograph({10, 220, 0}, 12, 20, {0, 1.3f, 0}); }},
        {"behind", [&] { return photograph({15, 20, 0}, 12, 20, {0, 1.3f, 0}); }},
        {"above", [&] { return photograph({70, 160, 0}, 12, 20, {0, 1, 0}); }},
        {"low", [&] { return photograph({-20, 120, 0}, 12, 20, {0, 1.5f, 0}); }},
        {"close", [&] { return photograph({5, 200, 0}, 3, 30, model->Find("Head")->Position()); }},
        {"flashed",
         [&] {
           for (auto& [renderer, both] : meshes) renderer->Overrides().SetColor("_Flash", {1, 1, 1, 0.5f});
           return photograph({10, 240, 0}, 12, 20, {0, 1.3f, 0});
         }},
        {"stealthy",
         [&] {
           for (auto& [renderer, both] : meshes) {
             renderer->Overrides().Clear();
             renderer->OwnMaterial().SetShader(Shader::Find("Vantorra/Character Stealth"));
           }
           return photograph({10, 240, 0}, 12, 20, {0, 1.3f, 0});
         }},
    };
    for (const auto& [view, picture] : views) {
      SCOPED_TRACE(view);
      const Bitmap pruned = drawnWith(0, picture), kept = drawnWith(1, picture);
      // Finds the first pixel that differs at all. No tolerance is needed, because pose, camera
      // and material are the same in both pictures.
      const auto differing = std::ranges::mismatch(pruned.Pixels, kept.Pixels).in1;
      EXPECT_EQ(differing, pruned.Pixels.end()) << "first at pixel " << differing - pruned.Pixels.begin();
    }
    model->DestroyNow();
  }
  camera->Owner().DestroyNow();
}

// A figure that is shown again stands up; one that fell before is laid down at once, as its fall ended.
TEST_F(Cast, TheDeadStayDownUntilRevived) {
  const auto model = Spawn("Dorvik");
  auto& controller = ControllerOf(model);
  const auto headHeight = [&] { return model->Find("Head")->Position().y; };
  controller.SetTrigger("HurtTrigger");
  // Set in the same frame as the hit, and the fall has to win.
  controller.SetTrigger("DeathTrigger");
  Wait(2);
  // The height of the head after the first fall is the measure for the later checks.
  const float lying = headHeight();
  EXPECT_LT(lying, 1);
  const auto expectToStayDown = [&](const char* how) {
    // Includes a second death, which must not play the fall from a standing pose again.
    for (const char* trigger : {"DeathTrigger", "HurtTrigger", "VictoryTrigger", "IncapacitatedTrigger"}) {
      controller.SetTrigger(trigger);
      Wait(0.2f);
      EXPECT_NEAR(headHeight(), lying, 0.01f) << how << ' ' << trigger;
    }
  };
  expectToStayDown("fallen");

  // Switching the figure off and on starts its controller afresh, so it stands although it had
  // died.
  model->SetActive(false);
  model->SetActive(true);
  Wait(0.2f);
  EXPECT_GT(headHeight(), 1.8f);
  controller.SetTrigger("FallenTrigger");
  // A single step is enough, as the figure is put into its final pose without falling.
  Step(1, 0.02);
  EXPECT_NEAR(headHeight(), lying, 0.01f);
  expectToStayDown("laid down");

  controller.SetTrigger("ReviveTrigger");
  Wait(2);
  EXPECT_EQ(controller.StateName(), "Idle");
  EXPECT_GT(headHeight(), 1.8f);
}

TEST_F(Cast, AStunOutlastsAHitAndEndsWithItsFlag) {
  const auto model = Spawn("Goblin");
  auto& controller = ControllerOf(model);
  // Set before the trigger, so that the flag already holds when the stun would otherwise run out.
  controller.SetBool("KeepIncapacitatedBool", true);
  controller.SetTrigger("IncapacitatedTrigger");
  Wait(3);
  controller.SetTrigger("HurtTrigger");
  // Leaves time for the reaction to the hit to end; the stars must still be there, as the flag is
  // still set.
  Wait(3);
  EXPECT_TRUE(model->Find("Daze")->IsActiveSelf());
  controller.SetBool("KeepIncapacitatedBool", false);
  Wait(0.5f);
  EXPECT_EQ(controller.StateName(), "Idle");
  EXPECT_FALSE(model->Find("Daze")->IsActiveSelf());
}

TEST_F(Cast, ABattleArrivesInTimeAndIsDrawnWithinBudget) {
  Open("green_environment_001");
  SystemOf<World>().LoadScene("Green_Environment_001");
  Step();
  const auto stage = Instantiate(LoadTemplate("Combat/StageLayout"));
  const std::map<std::string, std::string> places = {
      {"Player1", "Quilby"}, {"Player2", "Dorvik"}, {"Player3", "Morvash"},  {"Player4", "Pellarin"},
      {"Enemy1", "Ogre"},    {"Enemy2", "Goblin"},  {"Enemy3", "Sporeling"}, {"Enemy4", "Skeleton"}};
  std::vector<Ref<SceneObject>> models;
  for (const auto& [place, name] : places) {
    const auto& model = models.emplace_back(Spawn(name, stage->Find(place)));
    // Relative to the place on the stage that is the figure's parent.
    model->SetLocalEuler({0, 40, 0});
    ControllerOf(model).SetTrigger("ArriveTrigger");
  }
  Wait(2.2f);
  // Two seconds and a fifth must be enough for the arrival to end and lead to idling.
  for (const auto& model : models) EXPECT_EQ(ControllerOf(model).StateName(), "Idle");

  SaveScreenshot("cast_battle", SystemOf<Graphics>().Screenshot());
  // The limits cover the whole picture, the surroundings and the eight figures together.
  EXPECT_LE(SystemOf<Graphics>().Counts().Calls, 30);
  EXPECT_LE(SystemOf<Graphics>().Counts().Triangles, 110'000u);
}

}  // namespace
}  // namespace Zendra::Vantorra::Platform
