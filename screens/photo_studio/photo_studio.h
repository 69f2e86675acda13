#pragma once

#include <memory>
#include <vector>

#include "foundation/namespaces.h"
#include "foundation/pools/poolable.h"
#include "platform/graphics/cameras/camera.h"
#include "platform/graphics/texture.h"
#include "platform/scene/scene_object.h"
#include "screens/photo_studio/photo_studio_type.h"

namespace Zendra::Vantorra::Game {

class PhotoStudioModelManipulatorBase;

/// Makes the pictures that a studio's camera draws into.
class RenderTextureFactory {
 public:
  explicit RenderTextureFactory(bool useHdr) : _renderTextureFormat(GetRenderTextureFormat(useHdr)) {}

  static TargetFormat GetRenderTextureFormat(bool useHdr);
  std::shared_ptr<RenderTarget> Create(int width, int height) const;

 private:
  TargetFormat _renderTextureFormat;
};

/// A studio's camera. It is aimed by its own object, so the lens may sit on a child, off centre.
class PhotoStudioCamera final : public Component {
 public:
  void Initialize(bool useHdr) { _renderTextureFactory = RenderTextureFactory(useHdr); }

  const Ref<Platform::Camera>& Camera() const { return _camera; }
  /// The camera lets go of the picture that it drew into before. The picture holds that part of what it sees.
  std::shared_ptr<RenderTarget> CreateRenderTexture(int width, int height, const Rect& part = {Vec2(0), Vec2(1)});
  void LookAt(Vec3 point) { Owner().LookAt(point); }
  void MoveToDistanceOf(Vec3 point, float distance);

 private:
  Ref<Platform::Camera> _camera;
  RenderTextureFactory _renderTextureFactory{false};

  BOOST_DESCRIBE_CLASS(PhotoStudioCamera, (Component), (), (), (_camera))
};

/// A place for one model, which it owns.
class PhotoStudioModelAnchor final : public Component {
 public:
  void Initialize();
  void Terminate();
  /// Destroys the model that was there. The new one keeps its local pose.
  void AttachModel(Ref<Component> model);
  void Clear();
  void Show(bool value);

 private:
  /// By default its own object.
  Ref<SceneObject> _anchor;
  std::vector<Ref<PhotoStudioModelManipulatorBase>> _manipulators;
  Ref<Component> _attachedModel;

  BOOST_DESCRIBE_CLASS(PhotoStudioModelAnchor, (Component), (), (), (_anchor, _manipulators))
};

/// A small stage far from everything else, whose camera draws live models into a picture for the interface.
class PhotoStudio final : public Component, public IPoolable {
 public:
  void Initialize();

  PhotoStudioType Type() const { return _type; }
  PhotoStudioCamera& Camera() const { return *_camera; }

  void SetPhotoModel(Ref<Component> model) { AttachModel(std::move(model), 0); }
  void AttachModel(Ref<Component> model, int anchorIndex);
  /// One on each anchor; those for which there is none are left alone.
  void SetPhotoModels(const std::vector<Ref<Component>>& models);
  void Show(bool value);

  void OnReturnedToPool() override;

 private:
  std::vector<Ref<PhotoStudioModelAnchor>> _anchors;
  Ref<PhotoStudioCamera> _camera;
  PhotoStudioType _type = PhotoStudioType::Hero;
  bool _useHdr = false;

  BOOST_DESCRIBE_CLASS(PhotoStudio, (Component), (), (), (_anchors, _camera, _type, _useHdr))
};

}  // namespace Zendra::Vantorra::Game
