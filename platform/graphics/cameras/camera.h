#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/graphics/draw_context.h"
#include "platform/graphics/listed.h"

namespace Zendra::Vantorra::Platform {

class Material;

struct Ray {
  Vec3 Origin{0};
  /// Of length 1.
  Vec3 Direction = AxisForward;
};

/// A set of layers. It is authored as a list of their names.
struct LayerMask {
  std::uint32_t Bits = ~0u;

  bool Has(int layer) const { return (Bits >> layer) & 1; }
  LayerMask With(int layer) const { return {Bits | 1u << layer}; }
  LayerMask Without(int layer) const { return {Bits & ~(1u << layer)}; }
  bool operator==(const LayerMask&) const = default;
};

class Data;
void Read(const Data& data, LayerMask& mask);

/// `Sky` is that of the live `Atmosphere`, with its fog, or else the background colour. `Nothing` draws over the
/// cameras before.
BOOST_DEFINE_ENUM_CLASS(Backdrop, Sky, Color, Nothing)

/// Draws what lies along its object's +z, on the screen or into a target.
class Camera final : public Listed<Camera> {
 public:
  Camera();

  /// The first live one whose object has the tag "MainCamera".
  static Ref<Camera> Main();

  /// Vertical, in degrees.
  float FieldOfView() const { return _fieldOfView; }
  void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
  /// Half the height that it sees without perspective; 0 for a camera with perspective.
  float FlatSize() const { return _flatSize; }
  void SetFlatSize(float halfHeight) { _flatSize = halfHeight; }
  void SetClipRange(float near, float far);
  LayerMask Layers() const { return _layers; }
  void SetLayers(LayerMask layers) { _layers = layers; }
  /// The lowest is drawn first.
  int Order() const { return _order; }
  void SetOrder(int order) { _order = order; }
  Backdrop GetBackdrop() const { return _backdrop; }
  Color Background() const { return _background; }
  void SetBackdrop(Backdrop backdrop, Color background = Color::Clear());
  /// Null for the screen.
  const std::shared_ptr<RenderTarget>& Target() const { return _target; }
  void SetTarget(std::shared_ptr<RenderTarget> target) { _target = std::move(target); }
  /// The part of its whole picture that it draws, in shares of the whole from the bottom left: a target may hold only
  /// what is seen of a larger picture. Its pixels are the whole's there.
  const Rect& Part() const { return _part; }
  void SetPart(const Rect& part) { _part = part; }

  /// Those that it draws.
  glm::ivec2 PixelSize() const;
  /// Of the whole picture.
  float Aspect() const;
  /// The width and height of what it sees at that distance.
  Vec2 ViewSizeAt(float depth) const;
  /// Moves the picture as if the camera moved across its view by `Shift` times the distance, at every distance alike,
  /// in whole pixels: a shake. Where nothing else changes, what stands still is then copied in at that offset instead
  /// of being drawn again. In units at a distance of 1 in front of it; right and up.
  Vec2 Shift() const { return _shift; }
  void SetShift(Vec2 shift) { _shift = shift; }
  /// With `Shift`.
  Viewpoint View() const;

  /// x and y are pixels from the bottom left, z is the distance along the camera's +z. Where the picture shows the
  /// point, with its `Shift`.
  Vec3 WorldToScreen(Vec3 point) const;
  /// Without the `Shift`, as the canvases that the camera draws stand still while it shakes: a point placed so
  /// on one of them follows what it was placed over.
  Vec3 ScreenToWorld(Vec3 point) const;
  /// Through what the picture shows there, with its `Shift`.
  Ray RayThrough(Vec2 screenPoint) const;

 private:
  float _fieldOfView = 60;
  float _flatSize = 0;
  /// In a picture narrower than this, the camera sees more above and below instead of less to the sides.
  float _narrowestAspect = 0;
  float _near = 0.3f;
  float _far = 200;
  LayerMask _layers;
  int _order = 0;
  Backdrop _backdrop = Backdrop::Sky;
  Color _background = Color::Black();
  std::shared_ptr<RenderTarget> _target;
  Rect _part{Vec2(0), Vec2(1)};
  Vec2 _shift{0};

  /// The pixels by which `Shift` moves the picture.
  glm::ivec2 ShiftPixels() const;

  BOOST_DESCRIBE_CLASS(Camera, (Component), (), (),
                       (_fieldOfView, _flatSize, _narrowestAspect, _near, _far, _layers, _order, _backdrop, _background,
                        _shift))
};

/// A full-screen pass. While it is live, the world seen by the camera on its object goes through a material.
class CameraEffect : public Component {
 public:
  /// Called before each pass. The picture comes as "_MainTex"; the shader's input 0 runs from (-1, -1) to (1, 1).
  virtual std::shared_ptr<Material> PreparePass() = 0;

  BOOST_DESCRIBE_CLASS(CameraEffect, (Component), (), (), ())
};

}  // namespace Zendra::Vantorra::Platform
