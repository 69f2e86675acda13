#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/animation_clip.h"

namespace Zendra::Vantorra::Platform {

class AnimationController;

/// Code that runs when a controller enters or leaves a state. Every controller shares the one object.
class StateHook : public Asset {
 public:
  virtual void OnEnter(AnimationController& /*controller*/) {}
  virtual void OnExit(AnimationController& /*controller*/) {}

 private:
  BOOST_DESCRIBE_CLASS(StateHook, (Asset), (), (), ())
};

/// Written as "Flag", "!Flag", or "Number > 0.5" with one of ==, !=, < and >.
struct StateCondition {
  enum class Tests { Equal, Unequal, Less, Greater };

  bool Holds(float value) const;

  std::string Parameter;
  Tests Test = Tests::Unequal;
  float Operand = 0;
};
void Read(const Data& data, StateCondition& condition);

struct StateTransition {
  std::string To;
  std::vector<StateCondition> When;
  /// The share of the state's clip that must have played. Without conditions it is 1 unless given.
  std::optional<float> ExitTime;
  float Fade = 0.1f;
};
BOOST_DESCRIBE_STRUCT(StateTransition, (), (To, When, ExitTime, Fade))

struct GraphState {
  std::shared_ptr<AnimationClip> Clip;
  float Speed = 1;
  /// A float parameter: the share of the clip at which the state starts.
  std::string CycleOffset;
  /// Only its own transitions lead out; the triggers of the layer's `AnyState` are dropped meanwhile.
  bool Sealed = false;
  std::vector<std::shared_ptr<StateHook>> Hooks;
  std::vector<StateTransition> Transitions;
};
BOOST_DESCRIBE_STRUCT(GraphState, (), (Clip, Speed, CycleOffset, Sealed, Hooks, Transitions))

struct GraphLayer {
  std::string Default;
  float Weight = 1;
  std::map<std::string, GraphState> States;
  /// Tried first, in order, whatever the state.
  std::vector<StateTransition> AnyState;
};
BOOST_DESCRIBE_STRUCT(GraphLayer, (), (Default, Weight, States, AnyState))

/// The states, transitions and parameters that an AnimationController runs.
class StateGraph final : public Asset {
 public:
  void OnLoaded() override;
  bool IsTrigger(const std::string& name) const;

  std::vector<std::string> Triggers;
  /// Flags, whole numbers and floats with the values they start at.
  std::map<std::string, float> Parameters;
  /// Each is laid over those before it.
  std::vector<GraphLayer> Layers;

 private:
  BOOST_DESCRIBE_CLASS(StateGraph, (Asset), (Triggers, Parameters, Layers), (), ())
};

}  // namespace Zendra::Vantorra::Platform
