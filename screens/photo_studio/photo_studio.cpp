/*
 * Runs a studio's stage: models go to anchors, and the camera draws them into a picture made on
 * request. An anchor takes over a model's parent and layer, then lets its manipulators adjust it
 * in their listed order. Initialize comes before all other use, as it sets the picture format and
 * gives each anchor its parent object. On return to the pool the models are destroyed and the
 * camera is detached from its picture.
 */
#include "screens/photo_studio/photo_studio.h"

#include <fmt/format.h>

#include "foundation/core/log.h"
#include "foundation/presentation/scene_extensions.h"
#include "platform/assets/register_type.h"
#include "screens/photo_studio/model_manipulators.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(PhotoStudioCamera);
REGISTER_TYPE(PhotoStudioModelAnchor);
REGISTER_TYPE(PhotoStudio);

// Falls back silently to the default format when high range is wanted but not supported.
TargetFormat RenderTextureFactory::GetRenderTextureFormat(bool useHdr) {
  return useHdr && RenderTarget::Supports(TargetFormat::HighRange) ? TargetFormat::HighRange : TargetFormat::Default;
}

// A studio's stage is a few units deep and far from its camera's near plane, and nothing in it uses the stencil.
std::shared_ptr<RenderTarget> RenderTextureFactory::Create(int width, int height) const {
  return std::make_shared<RenderTarget>(width, height, _renderTextureFormat, TargetDepth::Coarse);
}

std::shared_ptr<RenderTarget> PhotoStudioCamera::CreateRenderTexture(int width, int height, const Rect& part) {
  _camera->SetPart(part);
  _camera->SetTarget(_renderTextureFactory.Create(width, height));
  return _camera->Target();
}

// Keeps the camera on its side of the point. From (0, 0, -10), with the point at the origin and a
// distance of 2, it ends at (0, 0, -2). The camera must not already be at the point, as there
// would be no direction to follow.
void PhotoStudioCamera::MoveToDistanceOf(Vec3 point, float distance) {
  Owner().SetPosition(point - Normalized(point - Owner().Position()) * distance);
}

void PhotoStudioModelAnchor::Initialize() {
  if (!_anchor) _anchor = &Owner();
  for (const auto& manipulator : _manipulators) manipulator->Initialize();
}

void PhotoStudioModelAnchor::Terminate() {
  for (const auto& manipulator : _manipulators) manipulator->Terminate();
}

void PhotoStudioModelAnchor::AttachModel(Ref<Component> model) {
  // Attaching the same model again must not destroy it.
  if (model != _attachedModel) Clear();
  model->Owner().SetParent(_anchor);
  SetLayerInChildren(model->Owner(), Owner().Layer());
  _attachedModel = model;
  // Comes last, so that manipulators see the model under its final parent.
  for (const auto& manipulator : _manipulators) manipulator->OnModelAttached(*model);
}

void PhotoStudioModelAnchor::Clear() {
  // The field is emptied before the model is destroyed, so a second call does nothing.
  if (const auto model = std::exchange(_attachedModel, nullptr)) model->Owner().Destroy();
}

void PhotoStudioModelAnchor::Show(bool value) {
  for (const auto& manipulator : _manipulators) manipulator->OnShow(value);
}

void PhotoStudio::Initialize() {
  _camera->Initialize(_useHdr);
  for (const auto& anchor : _anchors) anchor->Initialize();
}

void PhotoStudio::AttachModel(Ref<Component> model, int anchorIndex) {
  // An index out of range, negative ones included, throws std::out_of_range.
  _anchors.at(anchorIndex)->AttachModel(std::move(model));
}

void PhotoStudio::SetPhotoModels(const std::vector<Ref<Component>>& models) {
  if (models.size() > _anchors.size()) {
    Log::Instance().Warning(fmt::format("The studio has room for {} of {} models.", _anchors.size(), models.size()));
  }
  // Surplus models are not attached and stay with the caller: of three models for two anchors, the
  // third is left out.
  for (std::size_t i = 0; i < std::min(models.size(), _anchors.size()); ++i) _anchors[i]->AttachModel(models[i]);
}

void PhotoStudio::Show(bool value) {
  // Manipulators hear of the change before the studio's object is switched, so on hiding they run
  // while it is still active.
  for (const auto& anchor : _anchors) anchor->Show(value);
  Owner().SetActive(value);
}

void PhotoStudio::OnReturnedToPool() {
  for (const auto& anchor : _anchors) anchor->Clear();
  // Without a picture to draw into, the camera would draw on the screen.
  _camera->Camera()->SetEnabled(false);
  // Follows the switching off, so the camera is not left enabled without a picture; it also gives
  // up the camera's share in the picture.
  _camera->Camera()->SetTarget(nullptr);
}

}  // namespace Zendra::Vantorra::Game
