/*
 * Builds meshes and materials from JSON and checks what comes out. The JSON is pasted into a
 * renderer and instantiated by the fixture, so a model passes through loading as well as building.
 * Solids are judged by a signed volume, which shows holes and wrongly facing triangles in one
 * number. Other tests compare addresses to see which meshes are shared, or step the clock to see
 * when contents go.
 */
#include <gmock/gmock.h>

#include <set>

#include "platform/graphics/renderers/mesh_renderer.h"
#include "tests/platform/graphics/graphics_fixture.h"

namespace Zendra::Vantorra::Platform {
namespace {

class Models : public GraphicsFixture {
 protected:
  std::shared_ptr<Mesh> MeshOf(const std::string& model) {
    return Make(R"({"MeshRenderer": {"Mesh": )" + model + "}}")->GetComponent<MeshRenderer>()->SharedMesh();
  }
};

/// Negative when the triangles face inwards, and dependent on the origin when the surface has holes.
float VolumeOf(const MeshData& mesh, Vec3 origin, IndexRange range = {}) {
  float volume = 0;
  for (std::size_t i = range.First; i < std::min(range.First + range.Count, mesh.Indices.size()); i += 3) {
    const auto corner = [&](int n) { return mesh.Vertices.at(mesh.Indices[i + n]).Position - origin; };
    // Each triangle and the origin span a tetrahedron, counted as positive when the triangle faces
    // away from the origin and negative when it faces towards it. Over a closed surface the parts
    // outside the solid cancel out. Corners at (1, 0, 0), (0, 1, 0) and (0, 0, 1) give 1 / 6.
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST_F(Models, SolidsAreClosedAndFaceOutwardsAlsoWhenMirrored) {
  // A negative scale turns the winding round, so the last entry comes out positive only if the
  // triangles are turned back. The margin is 12 percent: a ball may lie between 3.69 and 4.69.
  const std::pair<std::string, float> volumes[] = {{R"("Shape": "Ball")", 4.19f},
                                                   {R"("Shape": "Box")", 7.3f},
                                                   {R"("Shape": "Drum")", 5.8f},
                                                   {R"("Shape": "Cone")", 2.3f},
                                                   {R"("Shape": "Dome")", 2.1f},
                                                   {R"("Shape": "Ring")", 0.46f},
                                                   {R"("Shape": "Ring", "Arc": 180)", 0.2f},
                                                   {R"("Shape": "Drum", "Sides": 4)", 3.7f},
                                                   {R"("Shape": "Cone", "Bend": 60)", 2.3f},
                                                   {R"("Shape": "Ball", "Scale": [-1, 1, 1])", 4.19f}};
  for (const auto& [fields, volume] : volumes) {
    SCOPED_TRACE(fields);
    // An outline is the same surface inside out and would cancel the volume, so it is switched off
    // here.
    const MeshData mesh = MeshOf(R"({"Outline": 0, )" + fields + "}")->Contents();
    EXPECT_NEAR(VolumeOf(mesh, Vec3(0)), volume, volume * 0.12f);
    EXPECT_NEAR(VolumeOf(mesh, Vec3(5, 7, 3)), VolumeOf(mesh, Vec3(0)), 0.01f);

    // Normals are separate from the winding and need their own check: moved along outward ones the
    // solid grows, a unit ball to about 1.06 times its volume.
    MeshData swollen = mesh;
    for (MeshVertex& vertex : swollen.Vertices) vertex.Position += vertex.Normal * 0.02f;
    EXPECT_GT(VolumeOf(swollen, Vec3(0)), VolumeOf(mesh, Vec3(0)));
  }
}

TEST_F(Models, AnOutlineIsItsSolidInsideOutFromTheSameVertices) {
  const std::string parts =
      R"("Parts": [{"Shape": "Ball", "Scale": [-1, 1, 1]}, {"Shape": "Quad", "Position": [3, 0, 0]},
    {"Shape": "Box", "Position": [6, 0, 0], "Color": "#ffffff80"}, {"Shape": "Drum", "Position": [9, 0, 0]}]})";
  const MeshData plain = MeshOf(R"({"Outline": 0, )" + parts)->Contents();
  const MeshData outlined = MeshOf(R"({"Outline": 0.255, )" + parts)->Contents();
  ASSERT_EQ(outlined.Vertices.size(), plain.Vertices.size());
  ASSERT_EQ(outlined.Sections.size(), 2);
  // The flat quad and the translucent box have none.
  ASSERT_EQ(outlined.Outlines.size(), 1);
  const IndexRange solids = outlined.Sections[0], outlines = outlined.Outlines[0];
  EXPECT_EQ(outlines.First + outlines.Count, solids.First + solids.Count);
  const IndexRange withoutOutlines{solids.First, outlines.First - solids.First};
  EXPECT_EQ(withoutOutlines.Count, plain.Sections[0].Count);
  EXPECT_NEAR(VolumeOf(outlined, Vec3(0), withoutOutlines), 4.19f + 5.8f, 1);
  EXPECT_NEAR(VolumeOf(outlined, Vec3(0), outlines), -VolumeOf(outlined, Vec3(0), withoutOutlines), 1e-3f);

  // The vertices that outline triangles use carry the width, 128 for 0.255, and the others 0,
  // since the quad and the translucent box share the buffer but must not get an outline.
  std::set<std::uint32_t> drawnAsOutlines(outlined.Indices.begin() + outlines.First,
                                          outlined.Indices.begin() + outlines.First + outlines.Count);
  for (std::uint32_t i = 0; i < outlined.Vertices.size(); ++i) {
    EXPECT_EQ(outlined.Vertices[i].Position, plain.Vertices[i].Position);
    EXPECT_EQ(outlined.Vertices[i].Outline, drawnAsOutlines.contains(i) ? 128 : 0);
  }
}

TEST_F(Models, APropIsCopiedAndRepaintedByItsUser) {
  SystemOf<Assets>().AddBuiltIn({{"Post.json", R"({"Type": "Mesh", "Colors": {"wood": "#ff0000", "dark": "wood*0.5"},
                                                    "Shape": "Box", "Color": "dark"})"}});
  const auto mesh = MeshOf(R"({"Use": "Post", "Colors": {"wood": "#00ff00"}, "At": [[10, 0, 0], [20, 0, 0, 2]],
                               "Mirror": true, "Repeat": 2, "Step": [0, 3, 0]})");
  // The box of half size 1 at x 20 is doubled by the fourth number and reaches from 18 to 22,
  // mirrored to -22. It extends 2 above and below its place, and the repeats lift the top by 6 to
  // 8.
  EXPECT_TRUE(IsNear(mesh->LocalBounds().Min, {-22, -2, -2}));
  EXPECT_TRUE(IsNear(mesh->LocalBounds().Max, {22, 8, 2}));
  // The user's green replaces wood before dark is worked out from it, so 255 * 0.5 gives 128 in
  // green and none of the post's red is left.
  EXPECT_THAT(mesh->Contents().Vertices, testing::Each(testing::Field(&MeshVertex::Color, Pixel{0, 128, 0, 255})));
}

TEST_F(Models, EachSizeHasAsManyCornersAsItNeedsAndNoMore) {
  for (const float radius : {0.2f, 1.0f}) {
    SCOPED_TRACE(radius);
    const auto ball = MeshOf(fmt::format(R"({{"Shape": "Ball", "HalfSize": {}}})", radius));
    const auto triangles = [&](float pixels) { return ball->AtSize(pixels).Contents().Indices.size() / 3; };
    // How far, in pixels, its flat faces lie inside the sphere at their middles.
    const auto error = [&](float pixels) {
      const MeshData& mesh = ball->AtSize(pixels).Contents();
      float nearest = radius;
      for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
        Vec3 middle(0);
        for (int n = 0; n < 3; ++n) middle += mesh.Vertices[mesh.Indices[i + n]].Position / 3.0f;
        nearest = std::min(nearest, glm::length(middle));
      }
      // The argument is in pixels per unit, so a gap of 0.01 units at 100 is one pixel. The gap
      // shrinks with the square of a triangle's edge, as its area does, which is why a steady
      // error needs triangles in proportion to the size.
      return (radius - nearest) * pixels;
    };
    EXPECT_EQ(&ball->AtSize(100), ball.get());
    EXPECT_EQ(&ball->AtSize(150), &ball->AtSize(250));
    EXPECT_EQ(&ball->AtSize(20), &ball->AtSize(60));
    // Its corners show about as much as those of the plain mesh where close-ups begin, whether nearer or farther.
    for (const float pixels : {20.0f, 64.0f, 66.0f, 91.0f, 131.0f, 259.0f, 261.0f, 520.0f}) {
      EXPECT_LT(error(pixels), 1.25f * error(129)) << pixels;
    }
    // Twice the size costs about twice the triangles, not four times.
    EXPECT_LT(triangles(250), 2.6 * triangles(100));
    EXPECT_GT(triangles(250), 1.4 * triangles(100));
    EXPECT_GT(triangles(500), 1.4 * triangles(250));
    if (radius >= 1) EXPECT_LT(triangles(60), 0.6 * triangles(100));
  }
  // Scenery has no one size on the screen, and a mesh from code has nothing to merge again.
  const auto scenery = MeshOf(R"({"Shape": "Box", "HalfSize": 10})");
  const Mesh made(MeshOf(R"({"Shape": "Ball"})")->Contents());
  for (const float pixels : {10.0f, 1000.0f}) {
    EXPECT_EQ(&scenery->AtSize(pixels), scenery.get());
    EXPECT_EQ(&made.AtSize(pixels), &made);
  }
}

TEST_F(Models, ASizeThatIsNoLongerDrawnGoesAndIsMadeAgainWhenItIs) {
  const auto ball = MeshOf(R"({"Shape": "Ball"})");
  const std::size_t smallIndices = ball->AtSize(20).Contents().Indices.size();
  ball->AtSize(500).Contents();
  Step(1, 50);
  // This use at 50 s starts the close-up's time afresh, while the small one goes on to 70 s
  // unused.
  ball->AtSize(500);
  Step(1, 20);
  // Drawn at its own size now, it has not been drawn small for over a minute, but in a close-up 20 s ago.
  ball->AtSize(100);
  EXPECT_TRUE(ball->AtSize(500).HasContents());
  // HasContents has to be asked before Contents, which makes them again.
  EXPECT_FALSE(ball->AtSize(20).HasContents());
  EXPECT_EQ(ball->AtSize(20).Contents().Indices.size(), smallIndices);
}

TEST_F(Models, FaultsAreNamedWhenTheyLoad) {
  const std::pair<std::string, std::string> faults[] = {
      {R"({"MeshRenderer": {"Mesh": {"Shape": "Ball", "Color": "moss"}}})", "moss"},
      {R"({"MeshRenderer": {"Mesh": {"Parts": [{"Radius": 1}]}}})", "Radius"},
      {R"({"MeshRenderer": {"Mesh": {"Shape": "Ball", "HalfSize": [1, 0, 1]}}})", "size"},
      {R"({"MeshRenderer": {"Mesh": {"Shape": "Lathe"}}})", "profile"},
      {R"({"MeshRenderer": {"Materials": [{"Shader": "Scenery", "_Shine": 1}]}})", "_Shine"},
      {R"({"SkinnedMeshRenderer": {"Mesh": {"Shape": "Ball", "Joint": "Tail"}}})", "Tail"}};
  for (const auto& [json, word] : faults) {
    EXPECT_THAT([&] { Make(json); }, testing::ThrowsMessage<ContentException>(testing::HasSubstr(word)));
  }
}

TEST_F(Models, SolidsFollowTheirJointsInACopyOfTheTemplate) {
  const auto figure = Make(R"({"Position": [250, 0, -10000], "Scale": [-1, 1, 1], "Children": {
    "Body": {"SkinnedMeshRenderer": {"Mesh": {"Mirror": true, "Joint": "RightArm", "Position": [1, 2, 0],
                                              "Parts": [{"Shape": "Box", "Position": [1, 0, 0], "HalfSize": 0.25}]}}},
    "RightArm": {"Position": [1, 2, 0]}, "LeftArm": {"Position": [-1, 2, 0]}}})");
  const auto body = figure->GetComponentInChildren<SkinnedMeshRenderer>();
  figure->Find("RightArm")->SetLocalEuler({0, 0, 90});

  // The box starts around (2, 2, 0), one unit out from its joint at (1, 2, 0); the quarter turn
  // brings it to (1, 3, 0), which sets the maximum. Its mirror image follows LeftArm, which is not
  // turned, and stays around (-2, 2, 0), which sets the minimum.
  const Bounds baked = body->BakePose()->LocalBounds();
  EXPECT_TRUE(IsNear(baked.Min, {-2.25f, 1.75f, -0.25f}, 1e-4f));
  EXPECT_TRUE(IsNear(baked.Max, {1.25f, 3.25f, 0.25f}, 1e-4f));
  // The figure's scale of -1 turns the left end at -2.25 into 250 + 2.25. At 10000 units floats
  // lie about 0.001 apart, too coarse for the 1e-4 asked of the pose in its own space.
  EXPECT_TRUE(IsNear(body->WorldBounds().Max, {252.25f, 3.25f, -9999.75f}));
}

TEST_F(Models, OwnMeshesAndMaterialsLeaveTheSharedOnesAlone) {
  const auto first = Make(R"({"MeshRenderer": {"Mesh": {"Shape": "Quad"}, "Materials": ["Materials/Character"]}})")
                         ->GetComponent<MeshRenderer>();
  const auto second = Instantiate(first);
  first->OwnMesh().Edit().Vertices[0].Position.x = -5;
  // Set before the shader changes, to show that the value is carried over to the new one.
  first->OwnMaterial().SetFloat("_Element", 2);
  EXPECT_FALSE(first->OwnMaterial().HasProperty("_Stealth"));
  first->OwnMaterial().SetShader(Shader::Find("Vantorra/Character Stealth"));

  EXPECT_TRUE(first->OwnMaterial().HasProperty("_Stealth"));
  EXPECT_EQ(first->OwnMaterial().GetFloat("_Element"), 2);
  EXPECT_EQ(first->WorldBounds().Min.x, -5);
  EXPECT_EQ(second->WorldBounds().Min.x, -1);
  EXPECT_EQ(second->SharedMaterial()->GetFloat("_Element"), 0);
  EXPECT_EQ(second->SharedMaterial()->GetShader()->ShaderName(), "Vantorra/Character Matcap");
}

}  // namespace
}  // namespace Zendra::Vantorra::Platform
