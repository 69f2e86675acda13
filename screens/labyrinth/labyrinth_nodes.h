#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/namespaces.h"
#include "platform/container/container.h"
#include "platform/container/injected.h"
#include "platform/graphics/renderers/mesh_renderer.h"
#include "platform/input/pointer_target.h"
#include "platform/scene/world.h"
#include "platform/tasks/task.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Zendra::Vantorra::Game {
class ApiGatewayClient;
class DungeonService;
class IIslandService;
class IUiService;
struct GlobalStateService;
}  // namespace Zendra::Vantorra::Game

namespace Zendra::Vantorra::Game::Screens {

class ILabyrinthService;
class LabyrinthNodesConfiguration;

/// A pin on a map: green where the player may go, red and padlocked elsewhere. Its caption lies on a canvas of its
/// own, beneath the screens.
class LabyrinthNodeViewBase : public Component, public IPointerTarget {
 public:
  void SetNodeAvailability(bool isAvailable);
  void SetCaption(std::string text) { _caption->SetText(std::move(text)); }

  bool OnPointerClick(const PointerEvent& event) override;

 private:
  virtual void OnClicked() = 0;
  void OnLateUpdate() override;

  std::vector<Ref<MeshRenderer>> _renderers;
  Ref<Canvas> _canvas;
  Ref<Label> _caption;
  /// The point of the pin that the caption follows.
  Ref<SceneObject> _captionAnchor;
  Ref<SceneObject> _padlock;
  /// The caption's backing, if it has one, takes this colour while the node is closed, as on the main screen.
  Ref<Image> _captionPlate;
  Color _closedPlateColor = Color::White();
  std::optional<Color> _openPlateColor;

  BOOST_DESCRIBE_CLASS(LabyrinthNodeViewBase, (Component), (), (),
                       (_renderers, _canvas, _caption, _captionAnchor, _padlock, _captionPlate, _closedPlateColor))
};

/// Colours one pin, once, and answers its taps whatever the colour.
class LabyrinthNodePresenterBase : public std::enable_shared_from_this<LabyrinthNodePresenterBase> {
 public:
  virtual ~LabyrinthNodePresenterBase() = default;

  virtual void Initialize(Ref<LabyrinthNodeViewBase> view) { _view = std::move(view); }
  void SetTarget(std::string targetId);
  virtual void OnNodeClick() = 0;
  virtual void Terminate() {}

 protected:
  virtual void VerifyAvailability() = 0;
  LabyrinthNodeViewBase& View() const { return *_view; }
  const std::string& TargetId() const { return _targetId; }

  Injected<ILabyrinthService> _labyrinthService;
  Injected<DungeonService> _dungeonService;

 private:
  Ref<LabyrinthNodeViewBase> _view;
  std::string _targetId;
};

/// Leads from the main map to an island's.
class LabyrinthIslandNodePresenter final : public LabyrinthNodePresenterBase {
 public:
  void OnNodeClick() override;

 private:
  void VerifyAvailability() override;
  Task<> LoadIslandAndNodes();
  Task<Ref<Scene>> GetIslandScene() const;
  Task<Ref<LabyrinthNodesConfiguration>> GetIslandNodesConfiguration() const;

  Injected<IIslandService> _islandService;
};

enum class DungeonState { Locked, Active, ActiveWithAutoComplete };

/// Leads from an island's map to the battle preparation.
class LabyrinthDungeonNodePresenter final : public LabyrinthNodePresenterBase {
 public:
  static constexpr int MaxStarAmount = 3;

  void OnNodeClick() override;

 private:
  void VerifyAvailability() override;
  DungeonState GetDungeonState(const std::string& dungeonId) const;
  void GoToCombat(const std::string& dungeonId);

  Injected<ApiGatewayClient> _apiGateway;
  Injected<IUiService> _uiService;
  Injected<GlobalStateService> _globalStateService;
};

/// A pin with a presenter of its own.
template <std::derived_from<LabyrinthNodePresenterBase> TPresenter>
class LabyrinthNodeViewOf : public LabyrinthNodeViewBase {
 public:
  void SetTarget(std::string targetId) { _presenter->SetTarget(std::move(targetId)); }

 private:
  void OnWake() override {
    _presenter = SystemOf<InjectionContainer>().Create<TPresenter>();
    _presenter->Initialize(this);
  }
  void OnClicked() override { _presenter->OnNodeClick(); }
  void OnDestroy() override {
    if (_presenter) _presenter->Terminate();
  }

  std::shared_ptr<TPresenter> _presenter;

  BOOST_DESCRIBE_CLASS(LabyrinthNodeViewOf, (LabyrinthNodeViewBase), (), (), ())
};

class LabyrinthIslandNodeView final : public LabyrinthNodeViewOf<LabyrinthIslandNodePresenter> {
 public:
  void SetIsland(std::string islandId) { SetTarget(std::move(islandId)); }

 private:
  BOOST_DESCRIBE_CLASS(LabyrinthIslandNodeView, (LabyrinthNodeViewBase), (), (), ())
};

class LabyrinthDungeonNodeView final : public LabyrinthNodeViewOf<LabyrinthDungeonNodePresenter> {
 public:
  void SetDungeon(std::string dungeonId) { SetTarget(std::move(dungeonId)); }

 private:
  BOOST_DESCRIBE_CLASS(LabyrinthDungeonNodeView, (LabyrinthNodeViewBase), (), (), ())
};

}  // namespace Zendra::Vantorra::Game::Screens
