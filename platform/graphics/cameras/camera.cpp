/*
 * Turns a camera's settings and its object's pose into the viewpoint for drawing, and converts
 * points between the world and its pixels. `ViewSizeAt` combines field of view, flat size and
 * narrowest aspect; the projection and both conversions build on it, so they agree. Sizes there
 * mean the whole picture, of which `_part` is the share drawn.
 */
#include "platform/graphics/cameras/camera.h"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>

#include "platform/assets/register_type.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/texture.h"
#include "platform/graphics/window.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Platform {

REGISTER_TYPE(Camera);

void Read(const Data& data, LayerMask& mask) {
  // Starts from no layers, so an empty list selects none, unlike a mask left at its default.
  mask.Bits = 0;
  data.ForEachItem([&](const Data& name) { mask = mask.With(LayerNumber(name.As<std::string>())); });
}

Camera::Camera() { SystemOf<Graphics>(); }

Ref<Camera> Camera::Main() {
  for (Camera* camera : All()) {
    if (camera->Owner().Tag() == "MainCamera") return camera;
  }
  return nullptr;
}

void Camera::SetClipRange(float near, float far) {
  _near = near;
  _far = far;
}

void Camera::SetBackdrop(Backdrop backdrop, Color background) {
  _backdrop = backdrop;
  _background = background;
}

glm::ivec2 Camera::PixelSize() const { return _target ? _target->Size() : Window::ScreenSize(); }

float Camera::Aspect() const {
  // A target of 640 x 720 that holds the left half belongs to a whole of 1280 x 720.
  const Vec2 size = Vec2(PixelSize()) / _part.Size;
  return size.x / size.y;
}

Vec2 Camera::ViewSizeAt(float depth) const {
  const float aspect = Aspect();
  const float halfHeight = _flatSize > 0 ? _flatSize : depth * std::tan(glm::radians(_fieldOfView) / 2);
  // With a narrowest aspect of 2, a picture of aspect 1 sees twice the height, and so the same
  // width as at 2.
  return Vec2(aspect, 1) * (2 * halfHeight * std::max(1.0f, _narrowestAspect / aspect));
}

glm::ivec2 Camera::ShiftPixels() const {
  if (_shift == Vec2(0)) return glm::ivec2(0);
  // A point that the camera passes seems to move the other way.
  return glm::ivec2(glm::round(-_shift / ViewSizeAt(1) * Vec2(PixelSize()) / _part.Size));
}

Viewpoint Camera::View() const {
  const Vec2 half = ViewSizeAt(_near) / 2.0f;
  const Mat4 projection = _flatSize > 0 ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, _near, _far)
                                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, _near, _far);
  // Widens the part to fill the target: x / w and y / w go from the part's edges to -1 and 1.
  Mat4 toPart(1);
  toPart[0][0] = 1 / _part.Size.x;
  toPart[1][1] = 1 / _part.Size.y;
  // For a part from 0.5 to 1, the scale is 2 and the offset (1 - 1.5) / 0.5 = -1, so 0 goes to -1
  // and 1 stays 1.
  toPart[3][0] = (1 - 2 * _part.Center().x) / _part.Size.x;
  toPart[3][1] = (1 - 2 * _part.Center().y) / _part.Size.y;
  return {Owner().Position(), Owner().Rotation(), toPart * projection, ShiftPixels()};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  const Vec3 seen = glm::conjugate(Owner().Rotation()) * (point - Owner().Position());
  // With perspective, the view has no size at distance 0, so the middle stands in for a division
  // by zero.
  const Vec2 share = seen.z == 0 && _flatSize == 0 ? Vec2(0) : Vec2(seen) / ViewSizeAt(seen.z);
  return {(share + 0.5f - _part.Min) / _part.Size * Vec2(PixelSize()) + Vec2(ShiftPixels()), seen.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
  const Vec2 share = Vec2(point) / Vec2(PixelSize()) * _part.Size + _part.Min - 0.5f;
  return Owner().Position() + Owner().Rotation() * Vec3(share * ViewSizeAt(point.z), point.z);
}

Ray Camera::RayThrough(Vec2 screenPoint) const {
  // `ScreenToWorld` leaves the shift out, so it is taken off first.
  const Vec2 unshifted = screenPoint - Vec2(ShiftPixels());
  const Vec3 origin = ScreenToWorld({unshifted, _near});
  return {origin, Normalized(ScreenToWorld({unshifted, _far}) - origin)};
}

}  // namespace Zendra::Vantorra::Platform
