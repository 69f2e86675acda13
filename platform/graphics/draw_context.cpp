/*
 * Draws into one target or the window, turning each draw into shader values, GL state and
 * submitted triangles. Renderers are culled and sorted into parts, which call back into `Draw`.
 * Embedded groups are first recorded without drawing: one that matches its last record is copied
 * from a kept picture, another is drawn afresh. `_depthUsed` bounds the pixels whose depth and
 * stencil may not be clear, which lets clears be small or left out. GL's state is shared, so code
 * that binds another framebuffer or moves the scissor has to put them back through `Resume` or
 * `SetClip`.
 */
#include "platform/graphics/draw_context.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <limits>
#include <tuple>
#include <utility>

#include "commons/errors.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/graphics/material.h"
#include "platform/graphics/renderers/renderer.h"
#include "platform/graphics/shader.h"
#include "platform/graphics/texture.h"
#include "platform/graphics/window.h"

namespace Zendra::Vantorra::Platform {
namespace {

/// Towards the light, for a viewer who looks along +z.
const Vec3 LightDirection = glm::normalize(Vec3(-0.35f, 0.8f, -0.5f));

void SetSwitch(GLenum capability, bool isOn) { isOn ? glEnable(capability) : glDisable(capability); }

void SetColorWrites(bool isOn) { glColorMask(isOn, isOn, isOn, isOn); }

/// White, read so: what a shader that primes is given for each way in which its textures may be read.
const std::shared_ptr<Texture>& WhiteReadBy(TextureFilter filter) {
  static const std::array<std::shared_ptr<Texture>, 2> others = [] {
    std::array<std::shared_ptr<Texture>, 2> whites;
    for (const TextureFilter reading : {TextureFilter::Smooth, TextureFilter::Reduced}) {
      auto& white = whites[reading == TextureFilter::Reduced];
      // Large enough to have smaller copies.
      white = std::make_shared<Texture>(Bitmap(4, 4, {255, 255, 255, 255}));
      white->SetFilter(reading);
      white->KeepPixels();
    }
    return whites;
  }();
  // The array holds Smooth at 0 and Reduced at 1.
  return filter == TextureFilter::Nearest ? Texture::White() : others[filter == TextureFilter::Reduced];
}

const VertexBuffer& FullScreenSquare() {
  static VertexBuffer square(sizeof(Vec2), {{0, 2}});
  if (square.IndexCount() == 0) {
    square.Set(std::vector<Vec2>{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}, std::array{0u, 1u, 2u, 0u, 2u, 3u});
  }
  return square;
}

/// Within the rounding of the matrices on the way: a card that stands still is placed anew each frame, from a
/// canvas that follows its camera, and lands a few millionths of a pixel away, which no pixel shows.
bool IsNear(float a, float b) {
  constexpr float Tolerance = 1e-6f;
  // The tolerance is absolute up to 1 and relative beyond: 1000 and 1000.0005 are near, 0 and
  // 0.0005 are not.
  return std::abs(a - b) <= Tolerance * std::max({1.0f, std::abs(a), std::abs(b)});
}

bool IsNear(const ShaderValue& a, const ShaderValue& b) {
  // Values of different kinds differ. Matrices, vectors and floats may differ by rounding; what is
  // left must match exactly.
  if (a.index() != b.index()) return false;
  if (const auto* matrix = std::get_if<Mat4>(&a)) {
    const Mat4& other = std::get<Mat4>(b);
    for (int column = 0; column < 4; ++column) {
      for (int row = 0; row < 4; ++row) {
        if (!IsNear((*matrix)[column][row], other[column][row])) return false;
      }
    }
    return true;
  }
  if (const auto* vector = std::get_if<Vec4>(&a)) {
    const Vec4& other = std::get<Vec4>(b);
    return IsNear(vector->x, other.x) && IsNear(vector->y, other.y) && IsNear(vector->z, other.z) &&
           IsNear(vector->w, other.w);
  }
  if (const auto* number = std::get_if<float>(&a)) return IsNear(*number, std::get<float>(b));
  return a == b;
}

/// Whether the two draw the same pixels.
bool IsAlike(const DrawnCall& a, const DrawnCall& b) {
  // The values can be compared by position because the shader, which lists them, has been found to
  // be the same. `Triangles` is the buffer's revision, not a count.
  return a.Drawer == b.Drawer && a.Triangles == b.Triangles && a.Range == b.Range && a.IsMirrored == b.IsMirrored &&
         a.Opacity == b.Opacity && a.Pictures == b.Pictures && a.Joints == b.Joints &&
         std::ranges::equal(a.Values, b.Values, [](const auto& x, const auto& y) { return IsNear(x, y); });
}

const PropertyId Reference("_StencilRef"), Test("_StencilComp"), Write("_StencilOp");

/// One of the stencil's properties, which are draw state.
int StencilNumber(const Shader& shader, std::span<const ShaderValues* const> sources, PropertyId property) {
  // A property that the shader does not declare counts as 0, even where a source sets it.
  const ShaderValue* value = shader.HasProperty(property) ? FindIn(sources, property, ShaderValueKind::Int) : nullptr;
  return value ? static_cast<int>(AsNumber(*value)) : 0;
}

Rect Overlap(const Rect& a, const Rect& b) {
  const Vec2 min = glm::max(a.Min, b.Min);
  // Rectangles that lie apart give a size of 0, not a negative one.
  return {min, glm::max(glm::min(a.Max(), b.Max()) - min, 0.0f)};
}

}  // namespace

Viewpoint Viewpoint::OfScreen(glm::ivec2 size) {
  // One unit is one pixel, counted from the bottom left.
  return {.Projection = glm::orthoLH_NO<float>(0, size.x, 0, size.y, -10000, 10000)};
}

DrawContext::DrawContext(const RenderTarget& target, int samples, DrawCounts& counts, DriverQueue& queue)
    : _target(&target), _targetSize(target.Size()), _samples(samples), _counts(counts), _queue(queue) {
  Start();
}

DrawContext::DrawContext(glm::ivec2 windowSize, DrawCounts& counts, DriverQueue& queue)
    : _target(nullptr), _targetSize(windowSize), _samples(1), _counts(counts), _queue(queue) {
  Start();
}

void DrawContext::Start() {
  Resume();
  glDisable(GL_DITHER);
  // Equal depths must pass, because `Draw` may lay down an object's depth first and then draw its
  // colours at the same depth.
  glDepthFunc(GL_LEQUAL);
  // Colours arrive multiplied by their alpha, so the source is not multiplied again.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  SetView(Viewpoint::OfScreen(_targetSize));
}

void DrawContext::Resume() {
  if (_target) {
    _target->Begin(_samples);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, _targetSize.x, _targetSize.y);
  }
  // The scissor belongs to the GL context, not to the framebuffer, so whatever drew in between may
  // have moved it.
  SetClip(_clip);
  // Another target may have drawn into the depth and stencil that all share.
  _depthUsed = WholeTarget();
}

DrawContext::~DrawContext() {
  // Clip and colour mask would otherwise outlast this context and limit whatever uses GL next.
  glDisable(GL_SCISSOR_TEST);
  SetColorWrites(true);
  if (_target) _target->Resolve();
}

glm::ivec2 DrawContext::TargetSize() const { return _targetSize; }

void DrawContext::SetView(const Viewpoint& view) {
  _view = view;
  // For a rotation of length 1, the conjugate is the inverse.
  _viewRotation = glm::mat4_cast(glm::conjugate(view.Rotation));
  _viewToClip = view.Projection;
  if (view.Shift != glm::ivec2(0)) {
    Mat4 shifted(1);
    // Clip space is 2 wide, so 8 pixels of 1280 are 0.0125. In the last column it is multiplied by
    // w, which cancels the later division: near and far things move by the same pixels.
    shifted[3][0] = 2.0f * static_cast<float>(view.Shift.x) / static_cast<float>(TargetSize().x);
    shifted[3][1] = 2.0f * static_cast<float>(view.Shift.y) / static_cast<float>(TargetSize().y);
    _viewToClip = shifted * view.Projection;
  }
  // Whatever was added for the previous view goes too, so light, lamps and fog have to be set
  // after the view.
  _surroundings.Clear();
  _surroundings.SetMatrix("ViewToClip", _viewToClip);
  _surroundings.SetMatrix("Lamps", Mat4(0));
  _surroundings.SetVector("LightDirection", {LightDirection, 0});
  _surroundings.SetVector("TargetSize", Vec4(TargetSize(), 0, 0));
  _surroundings.SetFloat("Time", static_cast<float>(Time().Game));
}

void DrawContext::LevelLight() {
  // Only the heading of the view turns the light, as its height is dropped: looking up or down
  // leaves the light where it is in the world. It is then stored relative to the view, as
  // `SetView` stores it.
  const Vec3 sight = _view.Rotation * AxisForward;
  const Vec3 inWorld = LookRotation({sight.x, 0, sight.z}) * LightDirection;
  _surroundings.SetVector("LightDirection", _viewRotation * Vec4(inWorld, 0));
}

Mat4 DrawContext::ToView(Mat4 toWorld) const {
  // Subtracting first keeps the precision when both are far from the origin.
  toWorld[3] -= Vec4(_view.Position, 0);
  return _viewRotation * toWorld;
}

float DrawContext::PixelsPerUnit(const Mat4& toWorld) const {
  // With perspective, w is the distance along the view; without, it is 1. For a scale of 1, a
  // projection factor of 2, a height of 720 and a distance of 10, this gives 2 * 720 / 20 = 72
  // pixels. The lower limit avoids dividing by zero or by a negative distance behind the camera.
  const float distance = (_viewToClip * ToView(toWorld)[3]).w;
  return glm::length(toWorld[1]) * _view.Projection[1][1] * TargetSize().y / (2 * std::max(distance, 0.001f));
}

void DrawContext::Clear(Color color) {
  SetColorWrites(true);
  // Multiplied by alpha, as blending expects of what the target holds.
  glClearColor(color.R * color.A, color.G * color.A, color.B * color.A, color.A);
  glClear(GL_COLOR_BUFFER_BIT);
}

void DrawContext::ClearDepthAndStencil() {
  // Taking the note away makes a second call without draws in between cost nothing.
  const auto used = std::exchange(_depthUsed, std::nullopt);
  if (!used) return;
  glDepthMask(true);
  if (*used == WholeTarget()) return glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  // What lies around is clear already.
  ClearDepthAndStencilIn(_clip ? used->Overlap(*_clip) : *used);
  SetClip(_clip);
}

void DrawContext::ClearDepthAndStencilIn(const Rect& pixels) {
  if (pixels.IsEmpty()) return;
  glDepthMask(true);
  SetSwitch(GL_SCISSOR_TEST, true);
  // Rounded outwards, so that pixels touched in part are cleared too: 10.4 to 20.2 clears from 10
  // up to 21.
  const glm::ivec2 min(glm::floor(pixels.Min)), max(glm::ceil(pixels.Max()));
  glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

Rect DrawContext::WholeTarget() const { return {Vec2(0), Vec2(_targetSize)}; }

void DrawContext::SetClip(std::optional<Rect> pixels) {
  _clip = pixels;
  SetSwitch(GL_SCISSOR_TEST, pixels.has_value());
  if (!pixels) return;
  // GL rejects a negative scissor size, so a clip outside the target becomes an empty one, and
  // nothing is drawn. Edges are rounded to the nearest pixel, so clips that share an edge neither
  // overlap nor leave a gap.
  const Rect inside = Overlap(*pixels, {Vec2(0), TargetSize()});
  const glm::ivec2 min(glm::round(inside.Min));
  const glm::ivec2 max(glm::round(inside.Max()));
  glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
}

// Places the object, gathers the value sources and then either records the call or submits it. The
// sources run from the draw's own overrides to the shader's defaults; the clear air stands before
// the surroundings because it replaces their fog.
void DrawContext::Draw(const VertexBuffer& buffer, IndexRange range, const Material& material, const Mat4& toWorld,
                       const ShaderValues* overrides, std::span<const Mat4> joints) {
  static const PropertyId ObjectToWorld("ObjectToWorld"), ObjectToView("ObjectToView"), ObjectToClip("ObjectToClip"),
      IsSkinned("IsSkinned"), Opacity("Opacity");
  if (range.First >= buffer.IndexCount() || range.Count == 0) return;
  // A range that asks for too much gets what is left: from 6 on in a buffer of 12, at most 6
  // indices. The check above keeps the subtraction from wrapping round.
  range.Count = std::min(range.Count, buffer.IndexCount() - range.First);

  const Mat4 toView = ToView(toWorld);
  _placement.SetMatrix(ObjectToWorld, toWorld);
  _placement.SetMatrix(ObjectToView, toView);
  _placement.SetMatrix(ObjectToClip, _viewToClip * toView);
  _placement.SetInt(IsSkinned, !joints.empty());
  _placement.SetFloat(Opacity, _opacity);

  const Shader& shader = *material.GetShader();
  const ShaderValues* air = IsBeforeTheFog() ? &_clearAir : nullptr;
  const std::array<const ShaderValues*, 7> sources{
      overrides, &_placement, &material, air, &_surroundings, &ShaderValues::Global(), &shader.Defaults()};
  // Recording comes after the placement, which the recorded values include, and before the first
  // GL call.
  if (_recorded) return Record(buffer, range, shader, sources, toWorld, joints);
  // Priming changes program and state, so it has to come before this draw sets its own.
  if (!shader._primes.empty() && shader._primedIn != GpuHandle::LiveContext()) Prime(buffer, range);
  shader.Use(sources, joints);
  buffer.Bind();
  // A negative determinant means that the matrix mirrors, as a scale of -1 on one axis does.
  SetState(shader, sources, glm::determinant(glm::mat3(toWorld)) < 0);

  const DrawState& state = shader.State();
  using Depth = DrawState::Depth;
  using Blend = DrawState::Blend;
  const bool writesDepth = state.DepthUse == Depth::Write || state.DepthUse == Depth::Nearest;
  // How far this draw reaches is not known here, so the whole target is noted; `DrawGroupAfresh`
  // narrows it afterwards.
  if (writesDepth) _depthUsed = WholeTarget();
  // The outlines' indices, where the shader has a program for them, switch to it and back.
  std::function<void(bool)> toOutline;
  if (shader.HasOutlineProgram()) toOutline = [&](bool isOutline) { shader.Use(sources, joints, isOutline); };
  // Lays down the depth alone first, so that the second pass colours just the nearest surface.
  // Without it, a fading object would show its own hidden layers through its front.
  if (state.DepthUse == Depth::Nearest || (writesDepth && _opacity < 1)) {
    SetColorWrites(false);
    Submit(buffer, range, toOutline);
    // The first pass may have ended on the outline program.
    if (toOutline) shader.Use(sources, joints);
  }
  // Hidden shaders leave depth or stencil, but no colour.
  SetColorWrites(state.Blending != Blend::Hidden);
  Submit(buffer, range, toOutline);
}

void DrawContext::Record(const VertexBuffer& buffer, IndexRange range, const Shader& shader,
                         std::span<const ShaderValues* const> sources, const Mat4& toWorld,
                         std::span<const Mat4> joints) {
  // Holds what decides the pixels, for `IsAlike` to compare in a later frame. The joints are
  // copied because the span is just a view of the caller's.
  DrawnCall& call = _recorded->emplace_back(DrawnCall{.Drawer = &shader,
                                                      .Triangles = buffer.Revision(),
                                                      .Range = range,
                                                      .IsMirrored = glm::determinant(glm::mat3(toWorld)) < 0,
                                                      .Opacity = _opacity,
                                                      .Joints = {joints.begin(), joints.end()}});
  // Every property that the shader declares, the stencil's among them.
  shader.ReadValues(sources, call.Values, call.Pictures);
}

void DrawContext::SetState(const Shader& shader, std::span<const ShaderValues* const> sources, bool isMirrored) {
  ApplyStencil(shader, sources);
  const DrawState& state = shader.State();
  using Depth = DrawState::Depth;
  SetSwitch(GL_CULL_FACE, state.CullsBackFaces);
  // Mirroring reverses the winding of each triangle, so without the switch culling would remove
  // the visible sides.
  glFrontFace(isMirrored ? GL_CCW : GL_CW);
  // A fading draw has to blend even if its shader is opaque.
  SetSwitch(GL_BLEND, state.Blending == DrawState::Blend::Alpha || _opacity < 1);
  SetSwitch(GL_DEPTH_TEST, state.DepthUse != Depth::Off);
  glDepthMask(state.DepthUse == Depth::Write || state.DepthUse == Depth::Nearest);
}

// Makes the driver set up every shader that waits for it now, so that their first real draws need
// not stop for it. Each gets one triangle that touches no pixel, for each way in which its
// textures may be read.
void DrawContext::Prime(const VertexBuffer& buffer, IndexRange range) {
  const unsigned context = GpuHandle::LiveContext();
  const std::optional<Rect> depthUsed = _depthUsed;
  // Below 1, the opacity would turn blending on for all, and the set-up would be for a state that
  // ordinary draws do not have.
  const float opacity = std::exchange(_opacity, 1.0f);
  for (const Shader* shader : Shader::Priming()) {
    // Marked before the attempt, so a shader that fails is not tried again in this context.
    if (std::exchange(shader->_primedIn, context) == context) continue;
    const std::size_t count = shader->_primes.size();
    // Each bit of `readings` stands for one texture, which is read either plainly or in its own
    // way: two textures take four rounds, from 00 to 11.
    for (std::size_t readings = 0; readings < std::size_t{1} << count; ++readings) {
      ShaderValues standIns;
      for (std::size_t i = 0; i < count; ++i) {
        const Shader::Prime& prime = shader->_primes[i];
        standIns.SetTexture(prime.Texture,
                            WhiteReadBy((readings >> i & 1) != 0 ? prime.Reading : TextureFilter::Nearest));
      }
      const std::array<const ShaderValues*, 5> sources{&standIns, &_placement, &_surroundings, &ShaderValues::Global(),
                                                       &shader->Defaults()};
      try {
        shader->Use(sources, {});
      } catch (const GraphicsException&) {
        // Its own draws tell.
        break;
      }
      buffer.Bind();
      SetState(*shader, sources, false);
      SetColorWrites(shader->State().Blending != DrawState::Blend::Hidden);
      // The driver sets up its code for a draw before it finds that the scissor leaves it no pixel.
      glEnable(GL_SCISSOR_TEST);
      glScissor(0, 0, 0, 0);
      buffer.DrawTriangles({range.First, 3});
      ++_counts.Primes;
    }
  }
  _opacity = opacity;
  // `SetState` may have noted the stencil as used, but these draws wrote nothing.
  _depthUsed = depthUsed;
  SetClip(_clip);
}

void DrawContext::ApplyStencil(const Shader& shader, std::span<const ShaderValues* const> sources) {
  const auto number = [&](PropertyId property) { return StencilNumber(shader, sources, property); };
  const auto test = static_cast<StencilTest>(number(Test));
  // Without a stencil the test would pass everywhere, and the picture come out wrong without a word.
  if (test != StencilTest::Off && _target && _target->Depth() == TargetDepth::Coarse) {
    throw InvalidOperationException(fmt::format("{} uses the stencil, which this target lacks", shader.ShaderName()));
  }
  SetSwitch(GL_STENCIL_TEST, test != StencilTest::Off);
  // With the test disabled GL writes no stencil either, so the rest can stay as it was.
  if (test == StencilTest::Off) return;
  const bool replaces = static_cast<StencilWrite>(number(Write)) == StencilWrite::Replace;
  const GLenum comparison = test == StencilTest::Equal      ? GL_EQUAL
                            : test == StencilTest::NotEqual ? GL_NOTEQUAL
                                                            : GL_ALWAYS;
  glStencilFunc(comparison, number(Reference), 0xff);
  // The reference is written just where both the stencil and the depth test pass.
  glStencilOp(GL_KEEP, GL_KEEP, replaces ? GL_REPLACE : GL_KEEP);
  // A shader may write the stencil without writing depth, so the note in `Draw` is not enough.
  if (replaces) _depthUsed = WholeTarget();
}

void DrawContext::Submit(const VertexBuffer& buffer, IndexRange range, const std::function<void(bool)>& toVariant) {
  buffer.DrawTriangles(range, toVariant);
  ++_counts.Calls;
  _counts.Triangles += range.Count / 3;
  _queue.Triangles += range.Count / 3;
  if (_queue.HandsOverEachDraw) glFlush();
  // Limits how much work waits in the driver. With a limit of 10000, the first draw to exceed it
  // sets a fence; when the count exceeds it again, the CPU waits for that fence before it sets the
  // next. So about two such batches can be pending. A limit of 0 turns this off.
  if (_queue.MostTriangles > 0 && _queue.Triangles > _queue.MostTriangles) {
    if (_queue.HandedOver) {
      const auto handedOver = static_cast<GLsync>(std::exchange(_queue.HandedOver, nullptr));
      glClientWaitSync(handedOver, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
      glDeleteSync(handedOver);
      ++_counts.Waits;
    }
    _queue.HandedOver = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // Sends the fence on its way with the work before it, so that the GPU can reach it while the
    // CPU goes on.
    glFlush();
    _queue.Triangles = 0;
  }
}

void DriverQueue::Drawn() {
  // Drops the fence without waiting for it, and the count starts over.
  if (HandedOver) glDeleteSync(static_cast<GLsync>(std::exchange(HandedOver, nullptr)));
  Triangles = 0;
}

void DrawContext::DrawFullScreen(const Material& material, const ShaderValues* overrides) {
  Draw(FullScreenSquare(), {}, material, Mat4(1), overrides);
}

std::optional<Rect> DrawContext::AreaOf(const Bounds& bounds) const {
  if (bounds.IsEmpty()) return std::nullopt;
  // Outlines reach beyond the bounds.
  const Vec3 margin(glm::length(bounds.Size()) * 0.03f);
  const Mat4 toClip = _viewToClip * _viewRotation;
  Bounds seen;
  glm::bvec3 isAllBelow(true), isAllAbove(true);
  bool reachesBehind = false;
  for (const Vec3 corner : Bounds{bounds.Min - margin, bounds.Max + margin}.Corners()) {
    const Vec4 clip = toClip * Vec4(corner - _view.Position, 1);
    // A box is out of view when all its corners lie beyond the same side. Corners beyond different
    // sides prove nothing, as the box may span the view, so some unseen boxes are kept.
    isAllBelow = isAllBelow && glm::lessThan(Vec3(clip), Vec3(-clip.w));
    isAllAbove = isAllAbove && glm::greaterThan(Vec3(clip), Vec3(clip.w));
    reachesBehind |= clip.w <= 0;
    // Division by a w of 0 or less would put the corner in a wrong place, so it is left out here
    // and the whole target is assumed below.
    if (clip.w > 0) seen.Include(Vec3(clip) / clip.w);
  }
  if (glm::any(isAllBelow) || glm::any(isAllAbove)) return std::nullopt;
  const Vec2 size = TargetSize();
  if (reachesBehind) return Rect{Vec2(0), size};
  // Goes from -1..1 to pixels, with one more on each side: -0.5 to 0.5 of a width of 1280 becomes
  // 319 to 961.
  return Rect{(Vec2(seen.Min) + 1.0f) * size / 2.0f - 1.0f, Vec2(seen.Size()) * size / 2.0f + 2.0f};
}

float DrawContext::FarthestOf(const Bounds& bounds) const {
  const Vec3 margin(glm::length(bounds.Size()) * 0.03f);
  float farthest = -std::numeric_limits<float>::infinity();
  for (const Vec3 corner : Bounds{bounds.Min - margin, bounds.Max + margin}.Corners()) {
    // Depth along the view, not distance from the camera, with the same margin for outlines as in
    // `AreaOf`.
    farthest = std::max(farthest, (_viewRotation * Vec4(corner - _view.Position, 0)).z);
  }
  return farthest;
}

bool DrawContext::IsBeforeTheFog() {
  static const PropertyId FogColor("FogColor"), FogRange("FogRange");
  // Infinite outside `DrawParts`, where nothing is known of how far a draw reaches: such draws
  // keep the fog.
  if (!std::isfinite(_farthest)) return false;
  const ShaderValue* color = _surroundings.Find(FogColor, ShaderValueKind::Vector);
  const ShaderValue* range = _surroundings.Find(FogRange, ShaderValueKind::Vector);
  // Fog that starts at 50 cannot touch a part whose farthest corner is at 30, so that part is
  // drawn with a fog colour whose w is 0. Where w is 0 already, there is nothing to replace.
  if (!color || !range || AsVector(*color).w == 0 || _farthest >= AsVector(*range).x) return false;
  _clearAir.SetVector(FogColor, Vec4(Vec3(AsVector(*color)), 0));
  return true;
}

Rect DrawContext::DrawSorted(std::span<Renderer* const> renderers, bool byDistance) {
  const std::vector<DrawnPart> parts = Sort(renderers, byDistance);
  DrawParts(parts);
  return CoveredBy(parts);
}

Rect DrawContext::CoveredBy(std::span<const DrawnPart> parts) {
  Bounds covered;
  // The areas are flat boxes in pixels, so `Bounds` can join them with a z of 0.
  for (const DrawnPart& part : parts) covered.Include(Bounds{{part.Area.Min, 0}, {part.Area.Max(), 0}});
  return covered.IsEmpty() ? Rect() : Rect{covered.Min, covered.Size()};
}

std::vector<DrawnPart> DrawContext::Sort(std::span<Renderer* const> renderers, bool byDistance) const {
  struct Item {
    DrawnPart Part;
    std::tuple<std::string_view, int, int, float> Key;
  };
  std::vector<Item> items;
  for (Renderer* renderer : renderers) {
    const Bounds bounds = renderer->WorldBounds();
    const auto area = AreaOf(bounds);
    if (!area) continue;
    const std::string_view layer = renderer->SortingLayer();
    // Without distances, parts with equal keys keep the order in which they came, thanks to the
    // stable sort.
    const float distance = byDistance ? glm::distance(bounds.Center(), _view.Position) : 0;
    for (std::size_t section = 0; section < renderer->SharedMaterials().size(); ++section) {
      const auto& material = renderer->SharedMaterials()[section];
      if (!material) continue;
      const int queue = material->Queue();
      // Opaque parts go from near to far, so that covered pixels fail the depth test early.
      // Translucent ones go from far to near, because blending needs what lies behind to be there
      // first.
      const float rank = queue < FirstTranslucentQueue ? distance : -distance;
      // As an empty name, the default layer sorts before the named ones. Layer comes first, then
      // sorting order, queue and rank.
      items.push_back({{renderer, section, *area, FarthestOf(bounds)},
                       {layer == "Default" ? "" : layer, renderer->SortingOrder(), queue, rank}});
    }
  }
  std::ranges::stable_sort(items, {}, &Item::Key);
  std::vector<DrawnPart> parts;
  parts.reserve(items.size());
  for (const Item& item : items) parts.push_back(item.Part);
  return parts;
}

void DrawContext::DrawParts(std::span<const DrawnPart> parts) {
  for (const DrawnPart& part : parts) {
    // Tells `Draw` how far this part reaches, for `IsBeforeTheFog`.
    _farthest = part.Farthest;
    Guarded([&] { part.Drawn->Draw(*this, part.Section); });
  }
  _farthest = std::numeric_limits<float>::infinity();
}

void DrawContext::CopyFrom(const RenderTarget& target, glm::ivec2 offset) {
  if (target.Size() != _targetSize || target._samples != 0) {
    throw InvalidOperationException("Only a target of the same size, with one sample a pixel, can be copied in");
  }
  Resume();
  // A copy heeds the scissor. The write masks are opened too, so that nothing depends on whether it heeds them.
  glDisable(GL_SCISSOR_TEST);
  SetColorWrites(true);
  glDepthMask(true);
  glStencilMask(0xff);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, target._drawn.Name());
  // Cuts off what would land outside: an offset of 10 in a width of 1280 copies 0..1270 to
  // 10..1280, and -10 copies 10..1280 to 0..1270. The strip that is uncovered keeps what it held.
  const glm::ivec2 from = glm::max(-offset, 0), to = glm::min(_targetSize - offset, _targetSize);
  if (glm::all(glm::lessThan(from, to))) {
    glBlitFramebuffer(from.x, from.y, to.x, to.y, from.x + offset.x, from.y + offset.y, to.x + offset.x,
                      to.y + offset.y, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT, GL_NEAREST);
  }
  // Puts back the framebuffer and the clip, and notes the depth as used, since the copy brought
  // some in.
  Resume();
}

void DrawContext::DrawEmbedded(std::span<Renderer* const> renderers, float opacity) {
  std::vector<Group> groups;
  for (Renderer* renderer : renderers) {
    // A group is a run of neighbours in the list: if its renderers are apart, they become several
    // groups.
    if (groups.empty() || groups.back().Renderers.back()->Group() != renderer->Group()) {
      groups.push_back({.Owner = renderer->Group().Get(), .Opacity = opacity, .Clip = _clip});
    }
    groups.back().Renderers.push_back(renderer);
    groups.back().Order = std::max(groups.back().Order, renderer->SortingOrder());
  }
  for (Group& group : groups) {
    if (group.Order > 0) {
      // Waits for `DrawRaised` with the opacity and clip of now, which may have changed by then.
      // The renderers are held as plain pointers, so they must live until that call.
      _raised.push_back(std::move(group));
    } else {
      DrawGroup(group);
    }
  }
}

void DrawContext::DrawRaised() {
  // Emptied first, so the list is ready for the next round while these are drawn.
  auto groups = std::exchange(_raised, {});
  std::ranges::stable_sort(groups, {}, &Group::Order);
  for (const Group& group : groups) DrawGroup(group);
  SetClip(std::nullopt);
}

void DrawContext::DrawGroup(const Group& group) {
  // A picture of one sample a pixel would lose the smooth edges of several; a coarse target has no stencil for cards.
  const bool keepsPicture = group.Owner && _samples == 1 && !(_target && _target->Depth() == TargetDepth::Coarse);
  if (keepsPicture) {
    auto& kept = group.Owner->_picture;
    if (!kept) kept = std::make_unique<GroupPicture>();
    // False means that the group has changed, and it is drawn directly this time.
    if (DrawGroupPicture(group, *kept)) return;
  }
  DrawGroupAfresh(group);
}

// Paints a picture only once a group has stood still. The first frame notes the calls and returns
// false, an equal second frame paints and copies the picture, and a third just copies it. So a
// group that changes in each frame does not pay for a picture that is used once.
bool DrawContext::DrawGroupPicture(const Group& group, GroupPicture& kept) {
  static const PropertyId MainTexture("_MainTex"), Area("_Area");
  std::vector<DrawnCall> calls;
  // While this is set, `Draw` records instead of drawing, so it must be unset before anything is
  // painted.
  _recorded = &calls;
  _opacity = group.Opacity;
  DrawSorted(group.Renderers, false);
  _opacity = 1;
  _recorded = nullptr;
  const Rect colored = ColoredArea(group.Renderers);
  const Rect seen = (group.Clip ? colored.Overlap(*group.Clip) : colored).Overlap({Vec2(0), TargetSize()});
  const glm::ivec2 corner(glm::floor(seen.Min));
  // Rounded outwards to whole pixels, so that the picture holds the edges too.
  const glm::ivec2 size = seen.IsEmpty() ? glm::ivec2(0) : glm::ivec2(glm::ceil(seen.Max())) - corner;
  const bool isSame = std::ranges::equal(calls, kept.Calls, IsAlike) && corner == kept.Corner && size == kept.Size &&
                      group.Clip == kept.Clip && TargetSize() == kept.TargetSize;
  if (!isSame) {
    kept.Calls = std::move(calls);
    kept.Corner = corner;
    kept.Size = size;
    kept.Clip = group.Clip;
    kept.TargetSize = TargetSize();
    kept.IsPainted = false;
    return false;
  }
  // Unchanged and out of sight, so there is nothing to draw or to paint.
  if (size.x == 0 || size.y == 0) return true;
  // A new context has lost the picture.
  if (!kept.IsPainted || !kept.Picture->_drawn.IsLive()) PaintGroupPicture(group, kept);
  if (!kept.Copier) kept.Copier = std::make_shared<Material>(Shader::Find("Hidden/GroupPicture"));
  ShaderValues values;
  values.SetTexture(MainTexture, kept.Picture);
  values.SetVector(Area, {Vec2(corner), Vec2(size)});
  SetClip(group.Clip);
  DrawFullScreen(*kept.Copier, &values);
  return true;
}

// Finds where a group leaves colour, which can be far less than its renderers cover. `free` is
// drawn without a mask, `masked` just where the stencil is set, and `marked` is where it gets set.
Rect DrawContext::ColoredArea(std::span<Renderer* const> renderers) const {
  Bounds free, masked, marked;
  for (Renderer* renderer : renderers) {
    const auto area = AreaOf(renderer->WorldBounds());
    if (!area) continue;
    const Bounds flat{{area->Min, 0}, {area->Max(), 0}};
    for (const auto& material : renderer->SharedMaterials()) {
      if (!material) continue;
      const Shader& shader = *material->GetShader();
      const std::array<const ShaderValues*, 5> sources{&renderer->Overrides(), material.get(), &_surroundings,
                                                       &ShaderValues::Global(), &shader.Defaults()};
      const auto number = [&](PropertyId property) { return StencilNumber(shader, sources, property); };
      // Comes before the check for hidden shaders, since a mask may mark the stencil without
      // leaving colour.
      if (static_cast<StencilWrite>(number(Write)) == StencilWrite::Replace) marked.Include(flat);
      if (shader.State().Blending == DrawState::Blend::Hidden) continue;
      // The stencil is cleared to 0 for each group, so an equal test of another value passes only where the group
      // marked it.
      const bool isMasked = static_cast<StencilTest>(number(Test)) == StencilTest::Equal && number(Reference) != 0;
      (isMasked ? masked : free).Include(flat);
    }
  }
  const auto toRect = [](const Bounds& bounds) {
    return bounds.IsEmpty() ? Rect() : Rect{Vec2(bounds.Min), Vec2(bounds.Size())};
  };
  // Masked content shows at most where a mask lies: a list from 0 to 1000 behind a mask from 200
  // to 500 needs a picture 300 high.
  Rect inMask = toRect(masked).Overlap(toRect(marked));
  if (inMask.IsEmpty()) return toRect(free);
  if (!free.IsEmpty())
    inMask = Rect::Between(glm::min(inMask.Min, Vec2(free.Min)), glm::max(inMask.Max(), Vec2(free.Max)));
  return inMask;
}

void DrawContext::PaintGroupPicture(const Group& group, GroupPicture& kept) {
  static const PropertyId ViewToClip("ViewToClip");
  // Painted over in place as long as the size fits.
  if (!kept.Picture || kept.Picture->Size() != kept.Size) {
    kept.Picture = std::make_shared<RenderTarget>(kept.Size.x, kept.Size.y);
    // "Hidden/GroupPicture" reads each texel at its centre.
    kept.Picture->SetFilter(TextureFilter::Nearest);
  }
  {
    // In a block of its own, so that the painter resolves the picture before this context takes GL
    // back.
    DrawContext painter(*kept.Picture, 1, _counts, _queue);
    // The same view, with the picture's pixels where they lie in this target: they come out as they would here.
    const Vec2 scale = Vec2(TargetSize()) / Vec2(kept.Size);
    // Brings the picture's edges to -1 and 1. For a corner at 100 and a size of 200 in a target of
    // 1000, the scale is 5 and the shift 3: the left edge at -0.8 becomes -1, the right one at
    // -0.4 becomes 1.
    const Vec2 shift = Vec2(TargetSize() - kept.Size - 2 * kept.Corner) / Vec2(kept.Size);
    Mat4 toPicture(1);
    toPicture[0][0] = scale.x;
    toPicture[1][1] = scale.y;
    toPicture[3][0] = shift.x;
    toPicture[3][1] = shift.y;
    Viewpoint view = _view;
    view.Projection = toPicture * _viewToClip;
    // `_viewToClip` contains the shift already; here it would be applied twice.
    view.Shift = glm::ivec2(0);
    painter.SetView(view);
    // `SetView` has filled in plain surroundings. This context's replace them, so that light and
    // fog match, and then just the projection is set anew.
    painter._surroundings = _surroundings;
    painter._surroundings.SetMatrix(ViewToClip, view.Projection);
    painter.Clear(Color::Clear());
    Group moved = group;
    // The picture's pixels count from its own corner.
    if (moved.Clip) moved.Clip->Min -= Vec2(kept.Corner);
    // Not `DrawGroup`, which would look for a kept picture again.
    painter.DrawGroupAfresh(moved);
  }
  // The painter has bound its own target and used the shared depth.
  Resume();
  kept.IsPainted = true;
}

void DrawContext::DrawGroupAfresh(const Group& group) {
  const std::vector<DrawnPart> parts = Sort(group.Renderers, false);
  const Rect covered = CoveredBy(parts).Overlap(WholeTarget());
  SetClip(group.Clip);
  if (covered.IsEmpty()) return;
  // The group's draws touch no pixel beyond what its parts may cover, so only there need they find depth and stencil
  // clear: a software renderer clears no more than the scissor leaves, and the whole of a 1280 x 720 target took it
  // about a millisecond on one thread. What lies around keeps what was drawn there, the world's depth among it.
  const std::optional<Rect> usedAround = _depthUsed;
  // Earlier draws that lie elsewhere leave this area clear.
  if (usedAround && !usedAround->Overlap(covered).IsEmpty()) ClearDepthAndStencilIn(covered);
  // Emptied so that afterwards it tells whether this group has written depth or stencil.
  _depthUsed.reset();
  SetClip(group.Clip);
  _opacity = group.Opacity;
  DrawParts(parts);
  _opacity = 1;
  // The group wrote neither, so what was noted before still holds.
  if (!_depthUsed) {
    _depthUsed = usedAround;
  } else if (usedAround) {
    // `Draw` noted the whole target, but these parts reach no further than `covered`, so the note
    // shrinks to a box around that and the earlier area. This keeps the next group's clear small.
    _depthUsed = Rect::Between(glm::min(usedAround->Min, covered.Min), glm::max(usedAround->Max(), covered.Max()));
  } else {
    _depthUsed = covered;
  }
}

}  // namespace Zendra::Vantorra::Platform
