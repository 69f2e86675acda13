#include "devtools/testing_room/ui/room_controls.h"

#include <fmt/format.h>
#include <cmath>

#include "foundation/scenes/scene_names.h"
#include "foundation/scenes/scene_service.h"
#include "platform/assets/register_type.h"
#include "platform/core/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/tasks/waits.h"

namespace Zendra::Vantorra::Game::DevTools {

namespace {

constexpr float SpeedEasePerFrame = 0.75f * FrameTime::FixedDelta;

}  // namespace

REGISTER_TYPE(TestRoomUIButtons);
REGISTER_TYPE(TestRoomEnvironmentSelectorUI);
REGISTER_TYPE(PlayBackSpeedSelectorUI);

void TestRoomUIButtons::Setup() {
  _controls += _exitButton->OnClick.Subscribe([this] { Exit(); });
  _controls += _activeTeamToggle->OnChanged.Subscribe([this](bool isOn) { ActiveTeamToggled(isOn); });
  _controls += _autoCombatToggle->OnChanged.Subscribe([this](bool isOn) { OnAutoCombatSet(isOn); });
  _controls += _timeOffsetSlider->OnChanged.Subscribe([this](float value) { TimeOffsetChanged(value); });
}

void TestRoomUIButtons::Exit() {
  _controls.Clear();
  _sceneService->LoadScene(SceneNames::Main);
}

void TestRoomUIButtons::ActiveTeamToggled(bool isOn) {
  _activeTeamToggle->Owner().GetComponentInChildren<Label>()->SetText(isOn ? "Player" : "Enemy");
  OnActiveTeamSet(isOn);
}

void TestRoomUIButtons::TimeOffsetChanged(float value) {
  const float offset = Lerp(0.0f, _maxValue, value);
  _textValue->SetText(fmt::format("- {:.2f}", offset));
  OnTimeOffsetChanged(offset);
}

void TestRoomEnvironmentSelectorUI::Setup(std::vector<std::string> names) {
  _environmentNames = std::move(names);
  _environmentNames.insert(_environmentNames.begin(), "Test Room");
  InitializeDropDown();
}

void TestRoomEnvironmentSelectorUI::InitializeDropDown() {
  _dropDown->ClearOptions();
  _dropDown->AddOptions(_environmentNames);
  _choices = _dropDown->OnChanged.Subscribe([this](int index) { OnEnvironmentSelected(index); });
}

void TestRoomEnvironmentSelectorUI::OnEnvironmentSelected(int index) {
  OnDropDownPicked(index == 0 ? std::nullopt : std::optional(_environmentNames.at(index)));
}

void PlayBackSpeedSelectorUI::OnStart() {
  _slider->SetWholeNumbers(true);
  _slider->SetMax(static_cast<float>(std::ssize(_speeds) - 1));
  for (std::size_t i = 0; i < _speeds.size(); ++i) {
    if (_speeds[i] == 1) _slider->SetValue(static_cast<float>(i));
  }
  _changes = _slider->OnChanged.Subscribe([this](float value) { SetTimeScale(value); });
}

void PlayBackSpeedSelectorUI::OnDisable() {
  StopAllRoutines();
  Engine::Current().SetTimeScale(1);
}

void PlayBackSpeedSelectorUI::SetTimeScale(float value) {
  const float speed = _speeds.at(std::lround(value));
  _text->SetText(fmt::format("Timescale: {}x", speed));
  StopAllRoutines();
  StartRoutine(SetTimeScaleFlow(speed));
}

Routine PlayBackSpeedSelectorUI::SetTimeScaleFlow(float end) {
  const float start = Time().Scale;
  for (float t = 0; t < 1;) {
    t = Clamp01(t + SpeedEasePerFrame);
    Engine::Current().SetTimeScale(std::lerp(start, end, glm::smoothstep(0.0f, 1.0f, t)));
    co_await NextFrame();
  }
}

}  // namespace Zendra::Vantorra::Game::DevTools
