/*
 * Compares screenshots of a dealt hand whose heroes have lost some faces with the same hand drawn
 * from complete meshes. Each hero is baked a second time from its template, and those meshes are
 * swapped into the cards' renderers and out again between two pictures. The pictures must match at
 * each tested angle, while the triangle count must be less than four fifths of the whole.
 */
#include "combat_screen/cards/card_character_pose.h"
#include "platform/graphics/cameras/camera.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/meshes/mesh.h"
#include "platform/graphics/renderers/mesh_renderer.h"
#include "platform/ui/canvas.h"
#include "tests/combat_screen/hybrid_screen_test.h"

namespace Zendra::Vantorra::Game::Core::Combats {
namespace {

using CardPoses = HybridScreenTest;

std::size_t Triangles(SceneObject& pose) {
  std::size_t count = 0;
  for (const auto& part : pose.GetComponentsInChildren<MeshRenderer>(Among::All)) {
    count += part->SharedMesh()->Contents().Indices.size() / 3;
  }
  return count;
}

TEST_F(CardPoses, AHeroDropsOnlyFacesThatNoViewerOfTheCardCanSee) {
  const std::pair<std::string, int> heroes[] = {{"Dorvik", 0}, {"Quilby", 1}, {"Pellarin", 2}, {"Morvash", 0},
                                                {"Dorvik", 2}, {"Quilby", 0}, {"Pellarin", 1}};
  std::vector<Hybrid::Card> cards;
  for (const auto& [hero, ability] : heroes) cards.push_back(MakeCard(hero, ability));
  Deal(cards);

  // Each card's hero as it is baked, with all of its triangles.
  std::vector<std::pair<Ref<MeshRenderer>, std::shared_ptr<Mesh>>> whole;
  std::size_t kept = 0, all = 0;
  for (const auto& view : deck->Cards()) {
    // The card's id, not the view's place in the deck, leads back to its row in heroes, which has
    // the order of the hand.
    const auto card = std::ranges::find(hand, view->CardId(), &Hybrid::Card::Id) - hand.begin();
    const auto& [hero, ability] = heroes[card];
    // Abilities count from 0 here and the templates from 1, so ability 2 is baked from Card3.
    const auto full = Instantiate(LoadTemplate(fmt::format("{}:Card{}", OpenBundle(hero + "3d"), ability + 1)));
    full->GetComponent<MeshBaker>()->Bake();
    SceneObject& pose = *view->Owner().Find("Pose");
    for (const char* part : {"StaticBody", "StaticWeapon"}) {
      whole.emplace_back(pose.Find(part)->GetComponent<MeshRenderer>(),
                         full->Find(part)->GetComponent<MeshRenderer>()->SharedMesh());
    }
    kept += Triangles(pose);
    all += Triangles(*full);
  }
  EXPECT_LT(kept, all * 0.8);

  // Exchanges the two sets of meshes, so that a second call puts the cut ones back. The calls must
  // come in pairs.
  const auto swap = [&] {
    for (auto& [renderer, mesh] : whole) {
      const std::shared_ptr<Mesh> shown = renderer->SharedMesh();
      renderer->SetSharedMesh(std::exchange(mesh, shown));
    }
  };
  // As a card turns its hero towards the camera, and some way further, as the heroes screen turns them.
  const Vec3 eye = Canvas::Of(deck->Owner())->DrawnBy()->Owner().Position();
  const auto turned = [&](Vec2 further) {
    for (const auto& view : deck->Cards()) {
      SceneObject& pivot = *view->Owner().Find("Stage");
      // LookAt sets the rotation afresh, so the further angles do not add up from one picture to
      // the next.
      pivot.LookAt(eye, view->Owner().Up());
      pivot.SetLocalRotation(pivot.LocalRotation() * FromEuler({further.y, further.x, 0}));
    }
    return SystemOf<Graphics>().Screenshot();
  };
  const Bitmap straight = turned(Vec2(0));
  for (const Vec2 further : {Vec2(0), Vec2(20, 0), Vec2(-20, 0), Vec2(0, 20), Vec2(0, -20), Vec2(14), Vec2(-14)}) {
    SCOPED_TRACE(fmt::format("turned {} aside and {} up", further.x, further.y));
    const Bitmap cut = turned(further);
    swap();
    const Bitmap uncut = turned(further);
    swap();
    EXPECT_EQ(std::ranges::mismatch(cut.Pixels, uncut.Pixels).in1, cut.Pixels.end());
    // If the turn had no effect, the comparison above would pass without having tested another
    // angle.
    if (further != Vec2(0)) EXPECT_NE(cut.Pixels, straight.Pixels);
  }
}

}  // namespace
}  // namespace Zendra::Vantorra::Game::Core::Combats
