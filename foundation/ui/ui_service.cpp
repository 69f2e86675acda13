/*
 * Builds views from their blueprints and hands them to a UiStack, which decides their order and
 * visibility. Create looks up the blueprint, makes the state, instantiates the template,
 * initialises the view and only then stacks it. The closing calls go straight to the stack.
 * Initialize has to come first, since it makes that stack. The two scope guards at the end reach
 * the service through ServiceLocator.
 */
#include "foundation/ui/ui_service.h"

#include <string>

#include "commons/enums.h"
#include "commons/guards.h"
#include "foundation/core/adapters.h"
#include "foundation/core/service_locator.h"
#include "foundation/ui/ui_repository.h"
#include "foundation/ui/ui_stack.h"
#include "platform/assets/register_type.h"
#include "platform/core/log.h"
#include "platform/graphics/cameras/camera.h"
#include "platform/ui/canvas.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(UiService);

UiService::UiService() = default;
UiService::~UiService() = default;

void UiService::Initialize() {
  _uiStack = std::make_unique<UiStack>(_background);
  Owner().KeepAcrossScenes();
}

Ref<UiBase> UiService::Create(UiId id, Ref<UiBase> parent) {
  const std::string name = EnumName(id);
  const auto blueprint = _repository->Get(id);
  if (!blueprint) throw ArgumentException("There is no blueprint for the view " + name + ".", "id");
  auto state = blueprint->StateFactory ? blueprint->StateFactory->Create() : _defaultUiStateFactory->Create();
  const auto view =
      _injectionContainer->InstantiateTemplateResourceForComponent<UiBase>(blueprint->TemplatePath, _container);
  // GetById searches object names, so a template whose name lacks that of the id is renamed;
  // "MerchantDialog Large" would keep its name.
  if (view->Owner().Name().find(name) == std::string::npos) view->Owner().SetName(name);
  try {
    view->Initialize(std::move(state));
  } catch (...) {
    // Outside the stack, nothing could ever close it.
    view->Owner().Destroy();
    throw;
  }
  Stack().Add(view, blueprint, std::move(parent));
  return view;
}

Ref<UiBase> UiService::CreateAndShow(UiId id, Ref<UiBase> parent, UiBase::Callback onDone) {
  const auto view = Create(id, std::move(parent));
  // Create has already stacked the view, so a view that it covers is told to hide before this one
  // shows.
  view->Show({}, std::move(onDone));
  return view;
}

Ref<UiBase> UiService::GetById(std::string_view text) const { return Stack().GetById(text); }

std::vector<Ref<UiBase>> UiService::Views() const { return Stack().Views(); }

bool UiService::Close(Ref<UiBase> uiBase) { return Stack().Close(std::move(uiBase)); }

bool UiService::Remove(Ref<UiBase> uiBase) { return Stack().Remove(std::move(uiBase)); }

bool UiService::Pop() { return Stack().Pop(); }

void UiService::CloseUntilRoot() { Stack().CloseUntilRoot(); }

void UiService::CloseAllExceptCurrent() { Stack().CloseAllExceptCurrent(); }

void UiService::OverrideUiCamera(Ref<Camera> camera) {
  // A null camera gives the canvas back to `_uiCamera` and reactivates that camera's object, which
  // is inactive during an override.
  _canvas->SetCamera(camera ? camera : _uiCamera);
  _uiCamera->Owner().SetActive(!camera);
}

void UiService::EnableCameraDefaultCullingMask() {
  _uiCamera->SetLayers(_uiCamera->Layers().With(LayerNumber(DefaultMask)));
}

void UiService::DisableCameraDefaultCullingMask() {
  _uiCamera->SetLayers(_uiCamera->Layers().Without(LayerNumber(DefaultMask)));
}

UiStack& UiService::Stack() const { return Deref(_uiStack, "The screen stack"); }

DialogShow::DialogShow(Ref<UiBase> dialog) : _dialog(std::move(dialog)) { _dialog->Show(); }

DialogShow::~DialogShow() {
  // An exception leaving a destructor would terminate the program.
  Guarded([&] { Dispose(); });
}

void DialogShow::Dispose() {
  // Clearing the member first makes a second call do nothing, such as the destructor's after an
  // explicit Dispose. Remove takes out this dialog alone.
  if (const auto dialog = std::exchange(_dialog, nullptr)) ServiceLocator<IUiService>::Service().Remove(dialog);
}

UiBaseDisplay::UiBaseDisplay(UiId id) : _uiBase(ServiceLocator<IUiService>::Service().CreateAndShow(id)) {}

UiBaseDisplay::~UiBaseDisplay() {
  Guarded([&] { Dispose(); });
}

void UiBaseDisplay::Dispose() {
  // Close, unlike Remove, takes the dialogs directly above along and refuses the only view.
  if (const auto view = std::exchange(_uiBase, nullptr)) ServiceLocator<IUiService>::Service().Close(view);
}

}  // namespace Zendra::Vantorra::Game
