/*
 * Walks from the main screen through the labyrinth's maps to a battle and back, and checks which
 * scenes are left loaded. A map's scene is added beside the main one, which stays, and goes again
 * when the player leaves. Most steps are taps through the driver, while the map service is called
 * directly for missing nodes, a missing scene and a request made during a load. OpenMap needs the
 * main screen in front, and Enter needs the island map that OpenMap leaves open.
 */
#include <gmock/gmock.h>

#include "platform/graphics/material.h"
#include "platform/graphics/renderers/mesh_renderer.h"
#include "platform/ui/image.h"
#include "screens/labyrinth/labyrinth_service.h"
#include "services/dungeons/dungeon_service.h"
#include "services/islands/island_service.h"
#include "tests/support/game/battle_player.h"

namespace Zendra::Vantorra::Game {
namespace {

using Screens::ILabyrinthService;
using testing::ElementsAre;

class Labyrinth : public GameTest {
 protected:
  Driver& OpenMap() { return game->Tap("LabyrinthButton").WaitFor("Pin_greenhollow/Caption").Wait(0.5); }
  // Island and dungeon pins share one naming scheme, so entering greenhollow taps Pin_greenhollow
  // and waits for Pin_greenhollow_01. That caption belongs to the next map, which shows that the
  // change of map is over.
  Driver& Enter(const std::string& island) {
    return game->Tap("Pin_" + island).WaitFor("Pin_" + island + "_01/Caption").Wait(0.5);
  }

  // Looks at the mesh inside the pin, not at its caption. The comparison is exact, so a slightly
  // different green counts as not green.
  bool IsGreen(const std::string& id) {
    const auto pin = game->Find("Pin_" + id)->Find("Pin")->GetComponent<MeshRenderer>();
    return pin->OwnMaterial().GetColor("_BaseColor") == Color{0, 1, 0, 1};
  }

  Color ColourOf(const Ref<SceneObject>& object) { return object->GetComponent<Image>()->GetColor(); }
  Color CaptionOf(const std::string& island) { return ColourOf(game->Find("Pin_" + island)->Find("Caption")); }

  static std::vector<std::string> Scenes() {
    return Select(SystemOf<World>().Scenes(), [](const auto& scene) { return scene->Name(); });
  }
};

TEST_F(Labyrinth, LeadsFromIslandToDungeonToBattleAndBack) {
  server.SetTeamLevel(10);
  Start();
  // Read on the main screen before the map covers it, as the reference for the captions below.
  const Color closed = ColourOf(game->Find("Gloomspire/Locked/Name"));
  OpenMap().ScreenshotAtEveryShape("labyrinth");
  EXPECT_FALSE(game->Sees("LabyrinthButton"));
  EXPECT_TRUE(IsGreen("greenhollow"));
  EXPECT_FALSE(IsGreen("sunscar"));
  // A map has a title, and its closed islands read as they do on the main screen.
  EXPECT_TRUE(game->Sees("LeaveMap/Title"));
  EXPECT_EQ(CaptionOf("sunscar"), closed);
  EXPECT_NE(CaptionOf("greenhollow"), closed);
  EXPECT_FALSE(game->Sees("Pin_FTUE") || game->Sees("Pin_warden_trials"));

  Enter("greenhollow");
  EXPECT_TRUE(IsGreen("greenhollow_01"));
  EXPECT_FALSE(IsGreen("greenhollow_02"));
  // A dungeon that is not yet open still shows its preparation, but the battle cannot be started
  // from there.
  game->Tap("Pin_greenhollow_02").WaitFor("Leader").Wait(1);
  EXPECT_FALSE(game->CanTap("ReadyButton"));
  game->Back()
      .Tap("Pin_greenhollow_01")
      .WaitFor("Leader")
      .Wait(1)
      .Screenshot("labyrinth_preparation")
      .Tap("ReadyButton");
  game->WaitForScene("CombatHybrid");
  BattlePlayer(*game).PlayToTheEnd().Tap("Continue");
  game->WaitForScene("Main").WaitFor("Island_greenhollow");
  // The rating earned here is what turns the second pin green below.
  EXPECT_GT(server.Rating("greenhollow_01"), 0);

  OpenMap();
  Enter("greenhollow");
  EXPECT_TRUE(IsGreen("greenhollow_02"));
  game->Tap("LeaveMap").Tap("Island_greenhollow").WaitFor("Chapter 1");
  EXPECT_THAT(Scenes(), ElementsAre("Main"));
}

TEST_F(Labyrinth, TheBackKeyClosesWhatIsAboveTheMapAndThenLeavesIt) {
  Start();
  OpenMap();
  Enter("greenhollow");
  // This Back closes only the hero list, so the island's scene must still be loaded.
  game->Tap("HeroesButton").WaitFor("HeroList/Dorvik").Back().WaitFor("Pin_greenhollow_01/Caption");
  EXPECT_THAT(Scenes(), ElementsAre("Main", "Green_Island_001"));
  // One Back leads from the dungeon map straight to the main screen, without a stop at the island
  // map.
  game->Back().WaitFor("Island_greenhollow").Screenshot("labyrinth_left_by_back_key");
  EXPECT_THAT(Scenes(), ElementsAre("Main"));
  EXPECT_FALSE(game->Sees("LeaveMap"));
  // Without a map the key still does nothing on the main screen.
  game->Back().Wait(0.5);
  EXPECT_TRUE(game->CanTap("Island_greenhollow"));
}

TEST_F(Labyrinth, EveryDungeonHasAPinThatCanBeTappedAtEveryShape) {
  server.FinishCampaignUpTo("greenhollow_13");
  Start();
  for (const std::string island : {"greenhollow", "sunscar", "gloomspire"}) {
    OpenMap();
    Enter(island).ScreenshotAtEveryShape("labyrinth_" + island);
    // The shapes are 4:3, 7:3 and 16:9. The last one stays in force for the hero screen and the
    // next island.
    for (const glm::ivec2 size : {glm::ivec2(960, 720), {1680, 720}, {1280, 720}}) {
      game->Resize(size).Step(2);
      for (const auto& id : Service<IIslandService>().Get(island)->Blueprint().MapNodeIds) {
        EXPECT_TRUE(game->CanTap("Pin_" + id)) << id << " at " << size.x;
        // The origin is where a dungeon without a node ends up, so any other position shows that
        // its node was found.
        EXPECT_NE(game->Find("Pin_" + id)->Position(), Vec3(0)) << id;
      }
    }
    // Live models outlast the map that they were first shown over.
    game->Tap("HeroesButton").Tap("HeroList/Dorvik").WaitFor("LevelUpButton").Wait(1).Screenshot("labyrinth_hero");
    game->Tap("HomeButton");
  }
}

TEST_F(Labyrinth, TapsDuringALoadAreIgnored) {
  Start();
  // One change for the island map and one for Sunscar make 2. The second half of the double tap
  // and the call made during the load must add none.
  int changes = 0;
  const auto counting = Service<ILabyrinthService>().OnLabyrinthSceneChangeEvent.Subscribe([&] { ++changes; });
  game->Tap("LabyrinthButton").TapAgain().WaitFor("Pin_sunscar/Caption").Wait(0.5);
  game->Tap("Pin_sunscar");
  // Called with no wait after the tap, while the island is still loading. If it were obeyed, the
  // list below would hold only the main scene.
  Service<ILabyrinthService>().LoadAndSetupMainScene();
  game->Wait(1);
  EXPECT_EQ(changes, 2);
  EXPECT_THAT(Scenes(), ElementsAre("Main", "Green_Island_002"));
}

TEST_F(Labyrinth, WithoutANodeAnIslandGetsNoPinAndADungeonOneAtTheOrigin) {
  Start().AllowErrors("No node found for");
  OpenMap();
  auto& labyrinth = Service<ILabyrinthService>();
  const Ref<Scene> map = SystemOf<World>().FindScene("Main_Labyrinth");
  const auto noNodes = SceneObject::Create("NoNodes")->AddComponent<Screens::LabyrinthNodesConfiguration>();

  // OpenMap has already placed this pin, so its absence shows that a new setup also clears the old
  // pins.
  labyrinth.SetupIslandNodes(noNodes, map);
  EXPECT_FALSE(game->Step(2).Sees("Pin_greenhollow/Caption"));
  labyrinth.SetupDungeonNodes({Service<DungeonService>().Get("greenhollow_01")->Blueprint()}, noNodes, map);
  EXPECT_EQ(game->Step(2).Find("Pin_greenhollow_01")->Position(), Vec3(0));
}

TEST_F(Labyrinth, AMapThatFailsToLoadLeavesTheMainScreenUsable) {
  Start().AllowErrors("id_nowhere");
  OpenMap();
  // The allowed error names the scene in lower case behind an id_ prefix.
  Service<ILabyrinthService>().LoadSceneAsync("Nowhere");
  game->WaitFor("Island_greenhollow");
  EXPECT_THAT(Scenes(), ElementsAre("Main"));
  // Opening the map once more shows that the failed load no longer blocks taps, as a running one
  // does.
  OpenMap();
}

}  // namespace
}  // namespace Zendra::Vantorra::Game
