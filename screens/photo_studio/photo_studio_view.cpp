#include "screens/photo_studio/photo_studio_view.h"

#include "combat_scene/characters/character_view.h"
#include "combat_scene/characters/gacha_view.h"
#include "commons/guards.h"
#include "foundation/loaders/view_loaders.h"
#include "platform/assets/register_type.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "screens/photo_studio/photo_studio_service.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(PhotoStudioView);
REGISTER_TYPE(PhotoStudioCharacterViewPresenter);
REGISTER_TYPE(PhotoStudioGachaViewPresenter);

void PhotoStudioView::Initialize(PhotoStudioType studioType) {
  Terminate();
  _photoStudio = GetPhotoStudio(studioType);
  Show(false);
}

void PhotoStudioView::Terminate() {
  _photoStudioService->Return(std::exchange(_photoStudio, nullptr));
  _image->SetTexture(nullptr);
}

void PhotoStudioView::Set(Ref<Component> photoModel) {
  Show(true);
  _photoStudio->SetPhotoModel(std::move(photoModel));
}

void PhotoStudioView::Set(const std::vector<Ref<Component>>& photoModels) {
  Show(true);
  _photoStudio->SetPhotoModels(photoModels);
}

void PhotoStudioView::Show(bool value) {
  Owner().SetActive(value);
  if (_photoStudio) _photoStudio->Show(value);
}

void PhotoStudioView::OnLateUpdate() {
  if (_photoStudio && _image->GetTexture()->Size() != PictureSize()) SetRenderTexture(_photoStudio->Camera());
}

Ref<PhotoStudio> PhotoStudioView::GetPhotoStudio(PhotoStudioType studioType) {
  const auto studio = _photoStudioService->Get(studioType);
  SetRenderTexture(studio->Camera());
  return studio;
}

void PhotoStudioView::SetRenderTexture(PhotoStudioCamera& photoStudioCamera) {
  const glm::ivec2 size = PictureSize();
  _image->SetTexture(photoStudioCamera.CreateRenderTexture(size.x, size.y));
}

glm::ivec2 PhotoStudioView::PictureSize() const {
  const auto canvas = Canvas::Of(Owner());
  const float density = canvas ? std::max(canvas->Scale(), 1.0f) : 1;
  return glm::max(glm::ivec2(_image->Area().Size() * density), 1);
}

void PhotoStudioView::RunCamera(bool value) const {
  if (_photoStudio) _photoStudio->Camera().Camera()->SetEnabled(value);
}

void PhotoStudioPresenter::Initialize(PhotoStudioType studioType) {
  _loader = CreateLoader(studioType);
  _photoStudioView->Initialize(studioType);
}

void PhotoStudioPresenter::Terminate() {
  ++_latestRequest;
  _photoStudioView->Terminate();
  _model = nullptr;
}

Task<> PhotoStudioPresenter::SetAsync(std::string assetsId, std::optional<CharacterColor> recoloring) {
  const int request = ++_latestRequest;
  const auto model = co_await Deref(_loader, "The loader").LoadAsync<TargetView>(assetsId);
  if (request == _latestRequest && _photoStudioView && _photoStudioView->PhotoStudio()) {
    Present(model, recoloring);
  } else {
    model->Owner().Destroy();
  }
}

void PhotoStudioPresenter::Set(const std::string& assetsId, std::optional<CharacterColor> recoloring) {
  ++_latestRequest;
  Present(Deref(_loader, "The loader").Load<TargetView>(assetsId), recoloring);
}

void PhotoStudioPresenter::Present(Ref<TargetView> model, std::optional<CharacterColor> recoloring) {
  _model = model;
  if (const auto character = model.As<CharacterView>(); character && recoloring) character->SetColor(*recoloring);
  _photoStudioView->Set(model);
}

Ref<CharacterView> PhotoStudioCharacterViewPresenter::CharacterView() const { return _model.As<Game::CharacterView>(); }

std::shared_ptr<AssetBundleAssetLoader> PhotoStudioCharacterViewPresenter::CreateLoader(
    PhotoStudioType studioType) const {
  if (studioType == PhotoStudioType::Merchant) return std::make_shared<MerchantViewLoader>();
  return std::make_shared<HdrCharacterViewLoader>(Deref(CharacterViewLoaderSettingsLoader().Load()));
}

Ref<GachaView> PhotoStudioGachaViewPresenter::GachaView() const { return _model.As<Game::GachaView>(); }

std::shared_ptr<AssetBundleAssetLoader> PhotoStudioGachaViewPresenter::CreateLoader(PhotoStudioType) const {
  return std::make_shared<GachaViewLoader>();
}

}  // namespace Zendra::Vantorra::Game
