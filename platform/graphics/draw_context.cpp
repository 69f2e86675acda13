#include "platform/graphics/draw_context.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <tuple>
#include <utility>

#include "commons/errors.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/graphics/material.h"
#include "platform/graphics/renderers/renderer.h"
#include "platform/graphics/texture.h"

namespace Zendra::Vantorra::Platform {
namespace {

/// Towards the light, for a viewer who looks along +z.
const Vec3 LightDirection = glm::normalize(Vec3(-0.35f, 0.8f, -0.5f));

void SetSwitch(GLenum capability, bool isOn) { isOn ? glEnable(capability) : glDisable(capability); }

void SetColorWrites(bool isOn) { glColorMask(isOn, isOn, isOn, isOn); }

const VertexBuffer& FullScreenSquare() {
  static VertexBuffer square(sizeof(Vec2), {{0, 2}});
  if (square.IndexCount() == 0) {
    square.Set(std::vector<Vec2>{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}, std::array{0u, 1u, 2u, 0u, 2u, 3u});
  }
  return square;
}

Rect Overlap(const Rect& a, const Rect& b) {
  const Vec2 min = glm::max(a.Min, b.Min);
  return {min, glm::max(glm::min(a.Max(), b.Max()) - min, 0.0f)};
}

}  // namespace

Viewpoint Viewpoint::OfScreen(glm::ivec2 size) {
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
  glDepthFunc(GL_LEQUAL);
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
  SetClip(_clip);
  // Another target may have drawn into the depth and stencil that all share.
  _isDepthUsed = true;
}

DrawContext::~DrawContext() {
  glDisable(GL_SCISSOR_TEST);
  SetColorWrites(true);
  if (_target) _target->Resolve();
}

glm::ivec2 DrawContext::TargetSize() const { return _targetSize; }

void DrawContext::SetView(const Viewpoint& view) {
  _view = view;
  _viewRotation = glm::mat4_cast(glm::conjugate(view.Rotation));
  _surroundings.Clear();
  _surroundings.SetMatrix("ViewToClip", view.Projection);
  _surroundings.SetMatrix("Lamps", Mat4(0));
  _surroundings.SetVector("LightDirection", {LightDirection, 0});
  _surroundings.SetVector("TargetSize", Vec4(TargetSize(), 0, 0));
  _surroundings.SetFloat("Time", static_cast<float>(Time().Game));
}

void DrawContext::LevelLight() {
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
  const float distance = (_view.Projection * ToView(toWorld)[3]).w;
  return glm::length(toWorld[1]) * _view.Projection[1][1] * TargetSize().y / (2 * std::max(distance, 0.001f));
}

void DrawContext::Clear(Color color) {
  SetColorWrites(true);
  glClearColor(color.R * color.A, color.G * color.A, color.B * color.A, color.A);
  glClear(GL_COLOR_BUFFER_BIT);
}

void DrawContext::ClearDepthAndStencil() {
  if (!std::exchange(_isDepthUsed, false)) return;
  glDepthMask(true);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void DrawContext::SetClip(std::optional<Rect> pixels) {
  _clip = pixels;
  SetSwitch(GL_SCISSOR_TEST, pixels.has_value());
  if (!pixels) return;
  const Rect inside = Overlap(*pixels, {Vec2(0), TargetSize()});
  const glm::ivec2 min(glm::round(inside.Min));
  const glm::ivec2 max(glm::round(inside.Max()));
  glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
}

void DrawContext::Draw(const VertexBuffer& buffer, IndexRange range, const Material& material, const Mat4& toWorld,
                       const ShaderValues* overrides, std::span<const Mat4> joints) {
  static const PropertyId ObjectToWorld("ObjectToWorld"), ObjectToView("ObjectToView"), ObjectToClip("ObjectToClip"),
      IsSkinned("IsSkinned"), Opacity("Opacity");
  if (range.First >= buffer.IndexCount() || range.Count == 0) return;
  range.Count = std::min(range.Count, buffer.IndexCount() - range.First);

  const Mat4 toView = ToView(toWorld);
  _placement.SetMatrix(ObjectToWorld, toWorld);
  _placement.SetMatrix(ObjectToView, toView);
  _placement.SetMatrix(ObjectToClip, _view.Projection * toView);
  _placement.SetInt(IsSkinned, !joints.empty());
  _placement.SetFloat(Opacity, _opacity);

  const Shader& shader = *material.GetShader();
  const std::array<const ShaderValues*, 6> sources{
      overrides, &_placement, &material, &_surroundings, &ShaderValues::Global(), &shader.Defaults()};
  shader.Use(sources, joints);
  buffer.Bind();
  ApplyStencil(shader, sources);

  const DrawState& state = shader.State();
  using Depth = DrawState::Depth;
  using Blend = DrawState::Blend;
  SetSwitch(GL_CULL_FACE, state.CullsBackFaces);
  glFrontFace(glm::determinant(glm::mat3(toWorld)) < 0 ? GL_CCW : GL_CW);
  SetSwitch(GL_BLEND, state.Blending == Blend::Alpha || _opacity < 1);
  SetSwitch(GL_DEPTH_TEST, state.DepthUse != Depth::Off);
  const bool writesDepth = state.DepthUse == Depth::Write || state.DepthUse == Depth::Nearest;
  glDepthMask(writesDepth);
  _isDepthUsed |= writesDepth;
  if (state.DepthUse == Depth::Nearest || (writesDepth && _opacity < 1)) {
    SetColorWrites(false);
    Submit(buffer, range);
  }
  SetColorWrites(state.Blending != Blend::Hidden);
  Submit(buffer, range);
}

void DrawContext::ApplyStencil(const Shader& shader, std::span<const ShaderValues* const> sources) {
  static const PropertyId Reference("_StencilRef"), Test("_StencilComp"), Write("_StencilOp");
  const auto number = [&](PropertyId property) {
    const ShaderValue* value = shader.HasProperty(property) ? FindIn(sources, property, ShaderValueKind::Int) : nullptr;
    return value ? static_cast<int>(AsNumber(*value)) : 0;
  };
  const auto test = static_cast<StencilTest>(number(Test));
  // Without a stencil the test would pass everywhere, and the picture come out wrong without a word.
  if (test != StencilTest::Off && _target && _target->Depth() == TargetDepth::Coarse) {
    throw InvalidOperationException(fmt::format("{} uses the stencil, which this target lacks", shader.ShaderName()));
  }
  SetSwitch(GL_STENCIL_TEST, test != StencilTest::Off);
  if (test == StencilTest::Off) return;
  const bool replaces = static_cast<StencilWrite>(number(Write)) == StencilWrite::Replace;
  const GLenum comparison = test == StencilTest::Equal      ? GL_EQUAL
                            : test == StencilTest::NotEqual ? GL_NOTEQUAL
                                                            : GL_ALWAYS;
  glStencilFunc(comparison, number(Reference), 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, replaces ? GL_REPLACE : GL_KEEP);
  _isDepthUsed |= replaces;
}

void DrawContext::Submit(const VertexBuffer& buffer, IndexRange range) {
  buffer.DrawTriangles(range);
  ++_counts.Calls;
  _counts.Triangles += range.Count / 3;
  _queue.Triangles += range.Count / 3;
  if (_queue.MostTriangles > 0 && _queue.Triangles > _queue.MostTriangles) {
    glFinish();
    _queue.Triangles = 0;
    ++_counts.Waits;
  }
}

void DrawContext::DrawFullScreen(const Material& material, const ShaderValues* overrides) {
  Draw(FullScreenSquare(), {}, material, Mat4(1), overrides);
}

std::optional<Rect> DrawContext::AreaOf(const Bounds& bounds) const {
  if (bounds.IsEmpty()) return std::nullopt;
  // Outlines reach beyond the bounds.
  const Vec3 margin(glm::length(bounds.Size()) * 0.03f);
  const Mat4 toClip = _view.Projection * _viewRotation;
  Bounds seen;
  glm::bvec3 isAllBelow(true), isAllAbove(true);
  bool reachesBehind = false;
  for (const Vec3 corner : Bounds{bounds.Min - margin, bounds.Max + margin}.Corners()) {
    const Vec4 clip = toClip * Vec4(corner - _view.Position, 1);
    isAllBelow = isAllBelow && glm::lessThan(Vec3(clip), Vec3(-clip.w));
    isAllAbove = isAllAbove && glm::greaterThan(Vec3(clip), Vec3(clip.w));
    reachesBehind |= clip.w <= 0;
    if (clip.w > 0) seen.Include(Vec3(clip) / clip.w);
  }
  if (glm::any(isAllBelow) || glm::any(isAllAbove)) return std::nullopt;
  const Vec2 size = TargetSize();
  if (reachesBehind) return Rect{Vec2(0), size};
  return Rect{(Vec2(seen.Min) + 1.0f) * size / 2.0f - 1.0f, Vec2(seen.Size()) * size / 2.0f + 2.0f};
}

Rect DrawContext::DrawSorted(std::span<Renderer* const> renderers, bool byDistance) {
  struct Item {
    Renderer* Drawn;
    std::size_t Section;
    std::tuple<std::string_view, int, int, float> Key;
  };
  std::vector<Item> items;
  Bounds covered;
  for (Renderer* renderer : renderers) {
    const Bounds bounds = renderer->WorldBounds();
    const auto area = AreaOf(bounds);
    if (!area) continue;
    covered.Include(Bounds{{area->Min, 0}, {area->Max(), 0}});
    const std::string_view layer = renderer->SortingLayer();
    const float distance = byDistance ? glm::distance(bounds.Center(), _view.Position) : 0;
    for (std::size_t section = 0; section < renderer->SharedMaterials().size(); ++section) {
      const auto& material = renderer->SharedMaterials()[section];
      if (!material) continue;
      const int queue = material->Queue();
      const float rank = queue < FirstTranslucentQueue ? distance : -distance;
      items.push_back({renderer, section, {layer == "Default" ? "" : layer, renderer->SortingOrder(), queue, rank}});
    }
  }
  std::ranges::stable_sort(items, {}, &Item::Key);
  for (const Item& item : items) Guarded([&] { item.Drawn->Draw(*this, item.Section); });
  return covered.IsEmpty() ? Rect() : Rect{covered.Min, covered.Size()};
}

void DrawContext::DrawEmbedded(std::span<Renderer* const> renderers, float opacity) {
  std::vector<Group> groups;
  for (Renderer* renderer : renderers) {
    if (groups.empty() || groups.back().Renderers.back()->Group() != renderer->Group()) {
      groups.push_back({.Opacity = opacity, .Clip = _clip});
    }
    groups.back().Renderers.push_back(renderer);
    groups.back().Order = std::max(groups.back().Order, renderer->SortingOrder());
  }
  for (Group& group : groups) {
    if (group.Order > 0) {
      _raised.push_back(std::move(group));
    } else {
      DrawGroup(group);
    }
  }
}

void DrawContext::DrawRaised() {
  auto groups = std::exchange(_raised, {});
  std::ranges::stable_sort(groups, {}, &Group::Order);
  for (const Group& group : groups) DrawGroup(group);
  SetClip(std::nullopt);
}

void DrawContext::DrawGroup(const Group& group) {
  SetClip(std::nullopt);
  ClearDepthAndStencil();
  SetClip(group.Clip);
  _opacity = group.Opacity;
  const Rect covered = DrawSorted(group.Renderers, false);
  _opacity = 1;
  SetClip(covered);
  ClearDepthAndStencil();
  SetClip(group.Clip);
}

}  // namespace Zendra::Vantorra::Platform
