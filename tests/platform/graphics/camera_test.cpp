/*
 * Checks where cameras show points of the world, which capsule a ray hits first and how a camera
 * glides between virtual ones. The expected pixels follow from simple poses, with screen
 * coordinates counted from the lower left and the distance as the third component. The window
 * stays offscreen, and the conversions work without its graphics context.
 */
#include "platform/graphics/cameras/capsule_collider.h"
#include "platform/graphics/cameras/virtual_camera.h"
#include "platform/graphics/window.h"
#include "tests/platform/graphics/graphics_fixture.h"

namespace Zendra::Vantorra::Platform {
namespace {

using Cameras = GraphicsFixture;

TEST_F(Cameras, ConvertBetweenWorldAndScreenAndKeepTheirWidthInANarrowWindow) {
  Window window({.Size = {200, 100}, .IsOffscreen = true});
  Make(R"({"Tag": "MainCamera", "Position": [0, 1, 0], "Rotation": [0, 90, 0],
           "Camera": {"FieldOfView": 90, "NarrowestAspect": 2}})");
  const auto camera = Camera::Main();
  // Turned by 90 degrees the camera looks along x, so the point lies 4 ahead, 8 to the right and 2
  // up. At distance 4 the view reaches 4 up and 8 sideways: the point is on the right edge, and at
  // 50 + 50 * 2 / 4 = 75.
  EXPECT_TRUE(IsNear(camera->WorldToScreen({4, 3, -8}), {200, 75, 4}));
  EXPECT_TRUE(IsNear(camera->ScreenToWorld({200, 75, 4}), {4, 3, -8}));

  window.Resize({200, 200});
  // The window is narrower than the aspect of 2, so the width of 8 is kept and the height grows to
  // 8 as well: 100 + 100 * 2 / 8 = 125.
  EXPECT_TRUE(IsNear(camera->WorldToScreen({4, 3, -8}), {200, 125, 4}));
  EXPECT_FALSE(window.HasContext());

  // Its pixels hold the upper right quarter of a picture twice as large, whose right edge the point lies on.
  window.Resize({200, 100});
  camera->SetPart({Vec2(0.5f), Vec2(0.5f)});
  EXPECT_TRUE(IsNear(camera->WorldToScreen({4, 3, -8}), {200, 50, 4}));
  EXPECT_TRUE(IsNear(camera->ScreenToWorld({200, 50, 4}), {4, 3, -8}));
}

TEST_F(Cameras, AShiftMovesWhereTheWorldShowsButNotTheirCanvasesPlane) {
  Window window({.Size = {200, 100}, .IsOffscreen = true});
  Make(R"({"Tag": "MainCamera", "Position": [0, 1, 0], "Rotation": [0, 90, 0], "Camera": {"FieldOfView": 90}})");
  const auto camera = Camera::Main();
  // As if it had moved 0.8 units to its right and 0.4 down at a distance of 4: 10 pixels to the left and 5 up.
  camera->SetShift({0.2f, -0.1f});
  EXPECT_TRUE(IsNear(camera->WorldToScreen({4, 3, -8}), {190, 80, 4}));
  // The unshifted pixel gives the point here, unlike in the ray below, which takes the shifted
  // one.
  EXPECT_TRUE(IsNear(camera->ScreenToWorld({200, 75, 4}), {4, 3, -8}));
  const Ray ray = camera->RayThrough({190, 80});
  EXPECT_TRUE(IsNear(ray.Origin + ray.Direction * ((4 - ray.Origin.x) / ray.Direction.x), {4, 3, -8}));
  EXPECT_EQ(camera->View().Shift, glm::ivec2(-10, 5));
}

TEST_F(Cameras, ARayPicksTheNearestLiveCapsule) {
  const auto far = Make(R"({"Position": [0, 0, 9], "CapsuleCollider": {}})");
  const auto near = Make(R"({"Position": [0, 0, 5], "Scale": [-1, 1, 1], "CapsuleCollider": {}})");
  const auto picked = [](Vec3 origin, LayerMask layers = {}) {
    const auto hit = CapsuleCollider::Nearest({origin, AxisForward}, layers);
    return hit ? &hit->Owner() : nullptr;
  };
  EXPECT_NEAR(*near->GetComponent<CapsuleCollider>()->Intersect({{0, 1, 0}, AxisForward}), 5 - 0.87f, 0.001f);
  EXPECT_EQ(picked({0.8f, 1, 0}), near.Get());
  EXPECT_EQ(picked({0, 2.8f, 0}), near.Get());
  // Each offset alone still hits, but both together miss, as the capsule's end is round.
  EXPECT_EQ(picked({0.8f, 2.8f, 0}), nullptr);
  EXPECT_EQ(picked({0, 1, 7}), far.Get());
  EXPECT_EQ(picked({0, 1, 0}, LayerMask().Without(0)), nullptr);
  near->SetActive(false);
  EXPECT_EQ(picked({0, 1, 0}), far.Get());
}

TEST_F(Cameras, TheBlenderGlidesToTheActiveCameraAndYieldsToAShot) {
  const auto rig = Make(R"({"Position": [0, 5, 0], "Camera": {}, "CameraBlender": {"BlendSeconds": 1}})");
  const auto first = Make(R"({"Position": [10, 0, 0], "VirtualCamera": {"FieldOfView": 20}})");
  Step();
  EXPECT_TRUE(IsNear(rig->Position(), {10, 0, 0}));

  const auto second = Make(R"({"Position": [20, 0, 0], "VirtualCamera": {"FieldOfView": 40}})");
  Step(5);
  EXPECT_TRUE(IsNear(rig->Position(), {15, 0, 0}));
  EXPECT_NEAR(rig->GetComponent<Camera>()->FieldOfView(), 30, 0.01f);

  // The glide to the second camera ends meanwhile at (20, 0, 0), and the shot counts by half:
  // halfway to (0, 0, 8) is (10, 0, 4).
  rig->GetComponent<CameraBlender>()->Override({.Position = {0, 0, 8}}, 0.5f);
  Step(6);
  EXPECT_TRUE(IsNear(rig->Position(), {10, 0, 4}));

  rig->GetComponent<CameraBlender>()->EndOverride();
  first->Destroy();
  second->Destroy();
  // With no virtual camera left, the rig glides back to the pose it had before the first one took
  // over.
  Step(12);
  EXPECT_TRUE(IsNear(rig->Position(), {0, 5, 0}));
}

}  // namespace
}  // namespace Zendra::Vantorra::Platform
