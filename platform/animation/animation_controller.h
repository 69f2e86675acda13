#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/animated_component.h"
#include "platform/animation/puppet.h"
#include "platform/animation/state_graph.h"

namespace Zendra::Vantorra::Platform {

/// Runs a state graph on the nodes below its object, from the default states whenever it is enabled. Parameters that
/// the graph lacks are ignored and read as 0. Without a graph it only serves timelines as something to bind.
class AnimationController final : public AnimatedComponent {
 public:
  const std::shared_ptr<StateGraph>& Graph() const { return _graph; }

  bool HasParameter(const std::string& name) const;
  /// It stays set until a transition uses it.
  void SetTrigger(const std::string& name) { SetFloat(name, 1); }
  void ResetTrigger(const std::string& name) { SetFloat(name, 0); }
  void SetBool(const std::string& name, bool value) { SetFloat(name, value ? 1 : 0); }
  void SetInteger(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;

  void SetLayerWeight(int layer, float weight);
  /// The state that plays or is being faded into; empty before the controller first ran.
  std::string StateName(int layer = 0) const;
  /// The length in seconds of the state being faded into; 0 outside a fade.
  float NextStateLength(int layer = 0) const;
  /// This controller's own clip for a state, else the graph's; null when there is neither.
  std::shared_ptr<AnimationClip> ClipOf(const std::string& state) const;

  void OnLoaded() override;
  void Advance(float seconds) override;

 private:
  struct Playing {
    const std::string* Name;
    const GraphState* State;
    const Puppet::BoundClip* Bound;
    double Time = 0;
    float FadeSeconds = 0;
    float Faded = 0;
    bool IsNew = true;
  };
  struct Layer {
    const GraphLayer* Graph;
    float Weight;
    /// The last one is current; it fades in over the others.
    std::vector<Playing> States;
  };

  void OnEnable() override;
  void OnDisable() override;

  void Prepare();
  void Enter(Layer& layer, const std::string& state, float fadeSeconds);
  void FollowTransitions(Layer& layer);
  bool IsOpen(const StateTransition& transition, const Playing& current) const;
  void UseTriggers(const StateTransition& transition);
  void Play(Layer& layer, float seconds);
  void ApplyPose();

  std::shared_ptr<StateGraph> _graph;
  /// Clips that replace the graph's, by the name of their state.
  std::map<std::string, std::shared_ptr<AnimationClip>> _clips;

  std::map<std::string, float> _values;
  std::vector<Layer> _layers;
  Puppet _puppet;
  std::map<const GraphState*, Puppet::BoundClip> _bound;
  Puppet::Pose _pose, _layerPose, _statePose;
  /// The parameters that clips animate.
  std::vector<std::string> _animatedParameters;

  BOOST_DESCRIBE_CLASS(AnimationController, (AnimatedComponent), (), (), (_graph, _clips))
};

}  // namespace Zendra::Vantorra::Platform
