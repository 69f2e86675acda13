#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/ui/ui_base.h"
#include "platform/container/injected.h"
#include "platform/container/service_roles.h"

namespace Zendra::Vantorra::Platform {
class Camera;
class Canvas;
}  // namespace Zendra::Vantorra::Platform

namespace Zendra::Vantorra::Game {

class IInjectionContainerAdapter;
class UiRepository;
class UiStack;

/// Opens and closes screens, dialogs and overlays. They live on one stack, and stay open across scene loads.
class IUiService {
 public:
  virtual ~IUiService() = default;

  /// Builds, initialises and stacks the view, which is as visible as its template. It goes on top, unless an overlay
  /// is there: then a screen goes below the two topmost views, and a dialog with a parent stays with that parent.
  virtual Ref<UiBase> Create(UiId id, Ref<UiBase> parent = nullptr) = 0;
  virtual Ref<UiBase> CreateAndShow(UiId id, Ref<UiBase> parent = nullptr, UiBase::Callback onDone = {}) = 0;

  /// The same for a view whose class is known; one of another class is an `InvalidCastException`.
  template <std::derived_from<UiBase> T>
  Ref<T> Create(UiId id, Ref<UiBase> parent = nullptr) {
    return Cast<T>(Create(id, std::move(parent)));
  }
  template <std::derived_from<UiBase> T>
  Ref<T> CreateAndShow(UiId id, Ref<UiBase> parent = nullptr, UiBase::Callback onDone = {}) {
    return Cast<T>(CreateAndShow(id, std::move(parent), std::move(onDone)));
  }

  /// The bottom-most view whose object's name contains the text, so "LoadingOverlay" finds the initial one too.
  virtual Ref<UiBase> GetById(std::string_view text) const = 0;
  /// From the bottom to the top.
  virtual std::vector<Ref<UiBase>> Views() const = 0;

  /// Hides and terminates the view, and before it the dialogs directly above it. Refuses the only view.
  virtual bool Close(Ref<UiBase> uiBase) = 0;
  /// Hides and terminates just this view, even the only one; does nothing when it is not stacked.
  virtual bool Remove(Ref<UiBase> uiBase) = 0;
  /// Removes the top view, unless it is a root.
  virtual bool Pop() = 0;
  /// These two terminate without transitions.
  virtual void CloseUntilRoot() = 0;
  virtual void CloseAllExceptCurrent() = 0;

  /// Has that camera draw the canvas instead of the interface's own; none changes back.
  virtual void OverrideUiCamera(Ref<Camera> camera) = 0;
  virtual void EnableCameraDefaultCullingMask() = 0;
  virtual void DisableCameraDefaultCullingMask() = 0;

 private:
  template <class T>
  static Ref<T> Cast(const Ref<UiBase>& view) {
    if (const auto typed = view.As<T>()) return typed;
    throw InvalidCastException("The view " + view->Owner().Name() + " is of another class.");
  }
};

/// On the root of "UI/UIService", above the canvas and its camera: deactivating that object hides every view.
class UiService final : public Component, public IUiService, public IInitializable {
 public:
  static constexpr const char* DefaultMask = "Default";

  UiService();
  ~UiService() override;

  void Initialize() override;

  using IUiService::Create;
  using IUiService::CreateAndShow;
  Ref<UiBase> Create(UiId id, Ref<UiBase> parent = nullptr) override;
  Ref<UiBase> CreateAndShow(UiId id, Ref<UiBase> parent = nullptr, UiBase::Callback onDone = {}) override;
  Ref<UiBase> GetById(std::string_view text) const override;
  std::vector<Ref<UiBase>> Views() const override;
  bool Close(Ref<UiBase> uiBase) override;
  bool Remove(Ref<UiBase> uiBase) override;
  bool Pop() override;
  void CloseUntilRoot() override;
  void CloseAllExceptCurrent() override;
  void OverrideUiCamera(Ref<Camera> camera) override;
  void EnableCameraDefaultCullingMask() override;
  void DisableCameraDefaultCullingMask() override;

 private:
  UiStack& Stack() const;

  Ref<Canvas> _canvas;
  Ref<Camera> _uiCamera;
  Ref<SceneObject> _container;
  Ref<SceneObject> _background;
  std::shared_ptr<DefaultUiStateFactory> _defaultUiStateFactory;
  Injected<IInjectionContainerAdapter> _injectionContainer;
  Injected<UiRepository> _repository;
  std::unique_ptr<UiStack> _uiStack;

  BOOST_DESCRIBE_CLASS(UiService, (Component), (), (),
                       (_canvas, _uiCamera, _container, _background, _defaultUiStateFactory))
};

/// Shows a created dialog for as long as the scope lasts.
class DialogShow {
 public:
  explicit DialogShow(Ref<UiBase> dialog);
  DialogShow(const DialogShow&) = delete;
  ~DialogShow();

  void Dispose();

 private:
  Ref<UiBase> _dialog;
};

/// Keeps a view, such as the spinner, open for as long as the scope lasts.
class UiBaseDisplay {
 public:
  explicit UiBaseDisplay(UiId id);
  UiBaseDisplay(const UiBaseDisplay&) = delete;
  ~UiBaseDisplay();

  void Dispose();

 private:
  Ref<UiBase> _uiBase;
};

}  // namespace Zendra::Vantorra::Game
