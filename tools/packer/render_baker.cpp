/*
 * Turns a JSON recipe into a PNG picture of a model. Render puts the subject on a temporary stage,
 * lets time pass, applies the pose, and collects the world positions of the mesh vertices. The
 * camera is then aimed either at a fixed height or so that all those points fit. The picture is
 * drawn at double size, optionally cut to a coin, halved and encoded.
 */
#include <cmath>
#include <map>

#include "platform/graphics/cameras/camera.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/renderers/mesh_renderer.h"
#include "platform/graphics/texture.h"
#include "platform/scene/scene_object.h"
#include "tools/packer/baker.h"

namespace Zendra::Vantorra::Tools {
namespace {

using namespace Platform;

/// A picture of a model; docs/graphics.md describes the fields.
struct RenderRecipe {
  Ref<SceneObject> Template;
  std::shared_ptr<Mesh> Model;
  // Keyed by the name of an object on the stage; an unknown name fails the recipe.
  std::map<std::string, Quat> Pose;
  float Seconds = 0;
  ShaderValues Values;
  Vec2 Size{256};
  float Turn = 0;
  float Tilt = 0;
  float FieldOfView = 20;
  std::string Focus;
  Vec3 Offset{0};
  // World units that the picture spans from top to bottom. When it is absent, the camera fits the
  // whole model.
  std::optional<float> Height;
  // Share of the picture left free on each side when the model is fitted: 0.03 lets it fill 94
  // percent of the tighter direction.
  float Margin = 0.03f;
  Color Background = Color::Clear();
  std::optional<Color> Rim;
};
BOOST_DESCRIBE_STRUCT(RenderRecipe, (),
                      (Template, Model, Pose, Seconds, Values, Size, Turn, Tilt, FieldOfView, Focus, Offset, Height,
                       Margin, Background, Rim))

SceneObject& Named(SceneObject& stage, const std::string& name, const Data& data) {
  const auto found = stage.Find(name);
  if (!found) data.Fail("there is no object \"" + name + '"');
  return *found;
}

void SetUpSubject(SceneObject& stage, const RenderRecipe& recipe, const Data& data) {
  if (recipe.Template) Instantiate(recipe.Template, &stage);
  if (recipe.Model) {
    const auto renderer = stage.AddComponent<MeshRenderer>();
    renderer->SetSharedMesh(recipe.Model);
    renderer->SetSharedMaterials(
        {std::make_shared<Material>(Shader::Find("Scenery")), std::make_shared<Material>(Shader::Find("Translucent"))});
  }
  if (recipe.Seconds > 0) Engine::Current().Step(0);
  // The last step takes what remains: with a fixed step of 0.02, 0.05 seconds pass as 0.02, 0.02
  // and 0.01.
  for (float left = recipe.Seconds; left > 0; left -= FrameTime::FixedDelta) {
    Engine::Current().Step(std::min(left, FrameTime::FixedDelta));
  }
  // The pose follows the timed steps, so an animation that ran in them cannot overwrite these
  // joints.
  for (const auto& [joint, rotation] : recipe.Pose) Named(stage, joint, data).SetLocalRotation(rotation);
  for (const auto& renderer : stage.GetComponentsInChildren<Renderer>()) renderer->Overrides().SetAll(recipe.Values);
}

std::vector<Vec3> PointsOf(SceneObject& stage) {
  std::vector<Vec3> points;
  for (const auto& renderer : stage.GetComponentsInChildren<MeshRenderer>()) {
    const auto skinned = renderer.As<SkinnedMeshRenderer>();
    // A skinned mesh is measured in its current pose, as its shared mesh knows nothing of the
    // joints.
    const auto mesh = skinned ? skinned->BakePose() : renderer->SharedMesh();
    if (!mesh) continue;
    for (const MeshVertex& vertex : mesh->Contents().Vertices) {
      points.push_back(renderer->Owner().LocalToWorld(vertex.Position));
    }
  }
  return points;
}

void Aim(Camera& camera, Vec3 center, float height) {
  // The visible height grows in proportion to distance: if it is 0.35 at distance 1, a height of 7
  // needs a distance of 20. The camera must already have its rotation and field of view.
  const float distance = height / camera.ViewSizeAt(1).y;
  camera.Owner().SetPosition(center - camera.Owner().Forward() * distance);
  camera.SetClipRange(distance / 20, distance * 20);
}

void AimAtAll(Camera& camera, const std::vector<Vec3>& points, float margin) {
  Bounds all;
  for (const Vec3 point : points) all.Include(point);
  Vec3 center = all.Center();
  // The diagonal of the bounds is a first guess, which the rounds below correct.
  float height = glm::length(all.Size());
  // Perspective shifts the outline as the camera moves, so it takes a few rounds to settle.
  for (int round = 0; round < 6; ++round) {
    Aim(camera, center, height);
    Bounds seen;
    for (const Vec3 point : points) seen.Include(camera.WorldToScreen(point));
    const Vec2 share = Vec2(seen.Size()) / Vec2(camera.PixelSize());
    // Moves the aim to the middle of the outline on screen, while keeping the depth of the old
    // center.
    center = camera.ScreenToWorld({Vec2(seen.Center()), camera.WorldToScreen(center).z});
    // The fuller direction decides. A subject that fills 0.47 of the picture with a margin of 0.03
    // gives 0.47 / 0.94, so the height is halved.
    height *= std::max(share.x, share.y) / (1 - 2 * margin);
  }
  // The last round changed center and height after it had aimed, so the camera has to follow once
  // more.
  Aim(camera, center, height);
}

void CutOutCoin(Bitmap& picture, Color rim) {
  const Vec2 middle = Vec2(picture.Width, picture.Height) / 2.0f;
  const Pixel edge = Pixel::Of({Vec3(rim.ToVec4()) * 0.15f + Vec3(0, 0, 0.12f), 1});
  for (int y = 0; y < picture.Height; ++y) {
    for (int x = 0; x < picture.Width; ++x) {
      // Measured from pixel centers, with 1 at the middle of each side. A picture that is not
      // square gets an ellipse.
      const Vec2 offset = (Vec2(x, y) + 0.5f - middle) / middle;
      const float reach = glm::length(offset);
      if (reach < 0.76f) continue;
      const Vec4 shade = offset.x + offset.y > 0.3f ? Vec4(0.88f, 0.74f, 0.6f, 1) : Vec4(1);
      // Going outwards, the picture ends at 0.76, followed by a dark line to 0.79, the rim to 0.93
      // and a dark line to 0.99. Beyond that, pixels are reset.
      const bool isEdge = reach < 0.79f || reach > 0.93f;
      picture.At(x, y) = reach > 0.99f ? Pixel() : isEdge ? edge : Pixel::Of(rim.ToVec4() * shade);
    }
  }
}

std::string Render(const Data& data) {
  const auto recipe = data.As<RenderRecipe>();
  const auto stage = SceneObject::Create("Stage");
  SetUpSubject(*stage, recipe, data);
  const std::vector<Vec3> points = PointsOf(*stage);
  if (points.empty()) data.Fail("there is no model to show");

  // Drawn at twice the size, for edges that are smoother than samples alone make them.
  const glm::ivec2 size = glm::ivec2(recipe.Size) * 2;
  const auto camera = SceneObject::Create("Camera", stage)->AddComponent<Camera>();
  camera->SetTarget(std::make_shared<RenderTarget>(size.x, size.y));
  camera->SetBackdrop(Backdrop::Color, recipe.Background);
  camera->SetFieldOfView(recipe.FieldOfView);
  camera->Owner().SetEuler({recipe.Tilt, 180 + recipe.Turn, 0});
  // Focus and Offset count only with a Height, and Margin only without one. A shared Height gives
  // several pictures the same scale.
  if (recipe.Height) {
    const Vec3 focus = recipe.Focus.empty() ? Vec3(0) : Named(*stage, recipe.Focus, data).Position();
    Aim(*camera, focus + recipe.Offset, *recipe.Height);
  } else {
    AimAtAll(*camera, points, recipe.Margin);
  }

  SystemOf<Graphics>().SetSamples(4);
  SystemOf<Graphics>().DrawNow(*camera);
  Bitmap picture = camera->Target()->Read();
  // Cut before halving, so that the coin's hard edges are smoothed along with the model's.
  if (recipe.Rim) CutOutCoin(picture, *recipe.Rim);
  picture = picture.Halved();
  stage->Destroy();
  Engine::Current().Step(0);
  // Halving averages premultiplied colors, which keeps transparent pixels from tinting the edges.
  // PNG stores straight alpha, hence the conversion afterwards.
  picture.Unpremultiply();
  return picture.ToPng();
}

// The number is part of the cache key. Raise it when Render would draw the same recipe
// differently, or old pictures stay in use.
[[maybe_unused]] const bool IsRegistered = RegisterBaker({".render.json", ".png", 1, Render});

}  // namespace
}  // namespace Zendra::Vantorra::Tools
