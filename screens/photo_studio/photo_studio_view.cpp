#include "screens/photo_studio/photo_studio_view.h"

#include "combat_scene/characters/character_view.h"
#include "combat_scene/characters/gacha_view.h"
#include "commons/guards.h"
#include "foundation/loaders/view_loaders.h"
#include "platform/assets/register_type.h"
#include "platform/graphics/window.h"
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

// A picture that reaches beyond the screen holds only what is on it. Once more of it comes into view it holds all of
// it, so that one that moves is not made anew at each frame.
void PhotoStudioView::OnLateUpdate() {
  if (!_photoStudio) return;
  const glm::ivec2 size = PictureSize();
  if (size != _pictureSize) {
    SetRenderTexture(_photoStudio->Camera(), size, SeenPixels(size));
  } else if (const Rect seen = SeenPixels(size); seen.Overlap(_heldPixels) != seen) {
    SetRenderTexture(_photoStudio->Camera(), size, {Vec2(0), size});
  }
}

Ref<PhotoStudio> PhotoStudioView::GetPhotoStudio(PhotoStudioType studioType) {
  const auto studio = _photoStudioService->Get(studioType);
  const glm::ivec2 size = PictureSize();
  SetRenderTexture(studio->Camera(), size, SeenPixels(size));
  return studio;
}

void PhotoStudioView::SetRenderTexture(PhotoStudioCamera& photoStudioCamera, glm::ivec2 pictureSize,
                                       const Rect& pixels) {
  _pictureSize = pictureSize;
  _heldPixels = pixels;
  const Vec2 whole(pictureSize);
  const glm::ivec2 size(pixels.Size);
  _image->SetTexture(photoStudioCamera.CreateRenderTexture(size.x, size.y, {pixels.Min / whole, pixels.Size / whole}));
  // The texture covers that part of the image; the rest of it is off the screen.
  _image->SetUv({-pixels.Min / pixels.Size, whole / pixels.Size});
}

glm::ivec2 PhotoStudioView::PictureSize() const {
  const auto canvas = Canvas::Of(Owner());
  // As many pixels as the image covers on the screen: more would only be thrown away where the picture is shown.
  const float density = canvas ? canvas->Scale() : 1;
  return glm::max(glm::ivec2(_image->Area().Size() * density), 1);
}

Rect PhotoStudioView::SeenPixels(glm::ivec2 pictureSize) const {
  const Rect all{Vec2(0), pictureSize};
  const auto canvas = Canvas::Of(Owner());
  if (!canvas) return all;
  // Layout comes at the end of the frame: what moved in this one, or was just made, counts only after it.
  canvas->LayOutNow();
  const UiRect& area = _image->Area();
  const Rect shown = canvas->ScreenRectOf(area);
  const Rect seen = shown.Overlap({Vec2(0), Window::ScreenSize()});
  // Turned or mirrored, its pixels do not run along the screen's.
  const Vec2 offset = glm::abs(canvas->ToScreenPoint(area.WorldPoint({0, 0})) - shown.Min) +
                      glm::abs(canvas->ToScreenPoint(area.WorldPoint({1, 1})) - shown.Max());
  if (seen.IsEmpty() || shown.IsEmpty() || offset.x + offset.y > 1) return all;
  const Vec2 scale = Vec2(pictureSize) / shown.Size;
  const Vec2 min = glm::max(glm::floor((seen.Min - shown.Min) * scale), 0.0f);
  const Vec2 max = glm::min(glm::ceil((seen.Max() - shown.Min) * scale), Vec2(pictureSize));
  return Rect::Between(min, max);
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
