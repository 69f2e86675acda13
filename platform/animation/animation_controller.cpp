/*
 * Plays a graph of animation states, layer by layer, and poses the nodes below its object.
 * `OnEnable` binds the clips once and enters the default states. Each `Advance` then follows at
 * most one transition a layer, moves the time on, and blends the result into one pose. A layer's
 * `States` run from oldest to newest, and more than one means a running fade. Conditions, hooks
 * and clips meet in `_values`, which holds only the parameters that differ from their defaults by
 * being set.
 */
#include "platform/animation/animation_controller.h"

#include <algorithm>

#include "platform/assets/register_type.h"
#include "platform/core/log.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Platform {
namespace {

// A state without a clip has length 0, so an exit time never holds it back.
float LengthOf(const Puppet::BoundClip& bound) { return bound.Clip ? bound.Clip->Length() : 0; }

// The first test also catches a fade of 0 seconds, which would divide by zero.
float FadeWeight(float faded, float seconds) { return faded >= seconds ? 1 : Eased(Ease::InOutSine, faded / seconds); }

}  // namespace

REGISTER_TYPE(AnimationController);

void AnimationController::OnLoaded() {
  if (!_graph) return;
  for (const auto& [name, clip] : _clips) {
    const auto hasState = [&](const GraphLayer& layer) { return layer.States.contains(name); };
    // A clip under an unknown state name would never be played, so loading fails instead.
    if (std::ranges::none_of(_graph->Layers, hasState)) throw ContentException("There is no state \"" + name + "\".");
  }
}

bool AnimationController::HasParameter(const std::string& name) const {
  return _graph && (_graph->Parameters.contains(name) || _graph->IsTrigger(name));
}

void AnimationController::SetFloat(const std::string& name, float value) {
  if (HasParameter(name)) _values[name] = value;
}

// A parameter that is not in `_values` has the graph's default, and a trigger 0. Erasing a value
// therefore resets it.
float AnimationController::GetFloat(const std::string& name) const {
  if (const auto value = _values.find(name); value != _values.end()) return value->second;
  return _graph && _graph->Parameters.contains(name) ? _graph->Parameters.at(name) : 0;
}

void AnimationController::SetLayerWeight(int layer, float weight) {
  // Lets a weight be set before the first enabling, which then leaves it as it is.
  Prepare();
  _layers.at(layer).Weight = weight;
}

std::string AnimationController::StateName(int layer) const {
  return _layers.empty() || _layers.at(layer).States.empty() ? "" : *_layers[layer].States.back().Name;
}

float AnimationController::NextStateLength(int layer) const {
  if (_layers.empty() || _layers.at(layer).States.size() < 2) return 0;
  const Playing& next = _layers[layer].States.back();
  // A clip of 2 seconds at speed 2 takes 1 second.
  return LengthOf(*next.Bound) / next.State->Speed;
}

std::shared_ptr<AnimationClip> AnimationController::ClipOf(const std::string& state) const {
  if (_clips.contains(state)) return _clips.at(state);
  if (!_graph) return nullptr;
  for (const GraphLayer& layer : _graph->Layers) {
    if (layer.States.contains(state)) return layer.States.at(state).Clip;
  }
  return nullptr;
}

void AnimationController::Prepare() {
  // The puppet has a root once this has run, so the layers are not added twice.
  if (!_graph || _puppet.Root()) return;
  _puppet = Puppet(&Owner());
  for (const GraphLayer& layer : _graph->Layers) {
    _layers.push_back({&layer, layer.Weight, {}});
    for (const auto& [name, state] : layer.States) {
      const auto clip = _clips.contains(name) ? _clips.at(name) : state.Clip;
      // States without a clip are bound too, because `Enter` expects an entry for every state. The
      // key is the state's address, so the graph's states must not move.
      _bound[&state] = _puppet.Bind(clip);
      if (!clip) continue;
      for (const auto& [parameter, keys] : clip->Parameters()) {
        // Listed once each, or `ApplyPose` would blend a parameter twice for the same state.
        if (std::ranges::count(_animatedParameters, parameter) == 0) _animatedParameters.push_back(parameter);
      }
    }
  }
}

void AnimationController::OnEnable() {
  Prepare();
  for (Layer& layer : _layers) {
    layer.States.clear();
    Enter(layer, layer.Graph->Default, 0);
  }
  ApplyPose();
}

void AnimationController::OnDisable() {
  if (!_graph) return;
  // A trigger that was still waiting must not fire when the controller is enabled again. Other
  // parameters keep their values.
  for (const auto& trigger : _graph->Triggers) _values.erase(trigger);
}

void AnimationController::Advance(float seconds) {
  for (Layer& layer : _layers) {
    FollowTransitions(layer);
    // Hooks and clip events may disable or destroy the object, so each step that runs them is
    // followed by this check.
    if (!IsLive()) return;
    Play(layer, seconds);
    if (!IsLive()) return;
  }
  ApplyPose();
}

// The name must be a state of this layer. The new state is added before the hooks run, so they
// already see it as the current one.
void AnimationController::Enter(Layer& layer, const std::string& name, float fadeSeconds) {
  const GraphState* left = layer.States.empty() ? nullptr : layer.States.back().State;
  const auto& [key, state] = *layer.Graph->States.find(name);
  layer.States.push_back({.Name = &key, .State = &state, .Bound = &_bound.at(&state), .FadeSeconds = fadeSeconds});
  if (left) {
    for (const auto& hook : left->Hooks) Guarded([&] { hook->OnExit(*this); });
  }
  for (const auto& hook : state.Hooks) Guarded([&] { hook->OnEnter(*this); });
  // A hook may have changed the layer's states, so the newest is compared first. Reading the
  // offset after the hooks lets `OnEnter` set it: 0.25 starts a clip of 2 seconds at 0.5.
  if (Playing& entered = layer.States.back(); entered.State == &state && !state.CycleOffset.empty()) {
    entered.Time = GetFloat(state.CycleOffset) * LengthOf(*entered.Bound);
  }
}

void AnimationController::FollowTransitions(Layer& layer) {
  // A copy, because `Enter` adds to `States` and could leave a reference dangling.
  const Playing current = layer.States.back();
  const auto isOpen = [&](const StateTransition& transition) { return IsOpen(transition, current); };
  const auto firstOpen = [&](const std::vector<StateTransition>& transitions) {
    const auto found = std::ranges::find_if(transitions, isOpen);
    return found == transitions.end() ? nullptr : &*found;
  };

  // Transitions from any state go before the state's own, and the first open one in the list wins.
  const StateTransition* taken = current.State->Sealed ? nullptr : firstOpen(layer.Graph->AnyState);
  if (!taken) taken = firstOpen(current.State->Transitions);
  // A sealed state ignores these transitions and uses up their triggers, which would otherwise
  // fire once it is left. Its own transitions were tested before, so they can still react to the
  // same trigger.
  if (current.State->Sealed) {
    for (const auto& transition : layer.Graph->AnyState) UseTriggers(transition);
  }
  if (!taken) return;
  UseTriggers(*taken);
  Enter(layer, taken->To, taken->Fade);
}

bool AnimationController::IsOpen(const StateTransition& transition, const Playing& current) const {
  // The exit time is a share of the clip: 0.9 of 2 seconds opens at 1.8. `Time` is not wrapped, so
  // a looping clip stays past it.
  if (transition.ExitTime && current.Time < *transition.ExitTime * LengthOf(*current.Bound)) return false;
  return std::ranges::all_of(transition.When, [&](const auto& test) { return test.Holds(GetFloat(test.Parameter)); });
}

// Layers share the triggers, so one that is used here is gone for the layers after this one.
void AnimationController::UseTriggers(const StateTransition& transition) {
  for (const auto& condition : transition.When) {
    if (_values.contains(condition.Parameter) && _graph->IsTrigger(condition.Parameter)) {
      _values.erase(condition.Parameter);
    }
  }
}

void AnimationController::Play(Layer& layer, float seconds) {
  const Playing before = layer.States.back();
  for (Playing& playing : layer.States) {
    playing.Time += seconds * playing.State->Speed;
    // Fades run in plain seconds, whatever the state's speed.
    playing.Faded += seconds;
    playing.IsNew = false;
  }
  const auto isFadedIn = [](const Playing& playing) { return playing.Faded >= playing.FadeSeconds; };
  // The newest state that is fully faded in hides all older ones, which are dropped. There always
  // is one: the first state enters without a fade, and the state kept at the front here has
  // finished its own.
  const auto covering = std::find_if(layer.States.rbegin(), layer.States.rend(), isFadedIn);
  layer.States.erase(layer.States.begin(), covering.base() - 1);

  if (const auto& clip = before.Bound->Clip) {
    // `SendEvents` leaves out its start, so a new state begins slightly earlier to include an
    // event at its very first moment. States that are fading out send nothing.
    clip->SendEvents(Owner(), before.IsNew ? before.Time - 1e-6 : before.Time, layer.States.back().Time);
  }
}

void AnimationController::ApplyPose() {
  // Makes the blending below start from the defaults instead of the last frame's result.
  for (const auto& parameter : _animatedParameters) _values.erase(parameter);
  _puppet.GetRest(_pose);
  for (const Layer& layer : _layers) {
    for (const Playing& playing : layer.States) {
      const auto& clip = playing.Bound->Clip;
      const float weight = FadeWeight(playing.Faded, playing.FadeSeconds);
      const float time = clip ? clip->LocalTime(playing.Time) : 0;
      // Sampling over the pose of the layers below keeps their values for whatever this clip does
      // not animate.
      _statePose = _pose;
      _puppet.Sample(*playing.Bound, time, _statePose);
      // The oldest state has weight 1, so nothing of the previous layer shows through in
      // `_layerPose`.
      _puppet.Blend(_layerPose, _statePose, weight);
      for (const auto& name : _animatedParameters) {
        const bool isKeyed = clip && clip->Parameters().contains(name);
        // Where a clip has no keys for a parameter, the first layer blends it towards its default
        // and higher layers leave it alone.
        if (!HasParameter(name) || (!isKeyed && &layer != &_layers.front())) continue;
        const float value = isKeyed ? clip->Parameters().at(name).Evaluate(time).x : _graph->Parameters.at(name);
        // From a default of 0, a key of 4 in a fully faded state on a layer of weight 0.5 gives 2.
        _values[name] = Lerp(GetFloat(name), value, weight * layer.Weight);
      }
    }
    if (!layer.States.empty()) _puppet.Blend(_pose, _layerPose, layer.Weight);
  }
  _puppet.Control(_pose);
}

}  // namespace Zendra::Vantorra::Platform
