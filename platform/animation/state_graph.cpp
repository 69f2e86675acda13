/*
 * Reads transition conditions and checks a state graph once it is loaded. The states, triggers and
 * parameters that its transitions name must exist, as must each layer's default state and the
 * parameter of a cycle offset; the first that does not is reported as a ContentException.
 * Conditions compare plain floats, so flags and triggers are tested against 0.
 */
#include "platform/animation/state_graph.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "platform/assets/register_type.h"

namespace Zendra::Vantorra::Platform {

using Tests = StateCondition::Tests;

REGISTER_TYPE(StateGraph);

bool StateCondition::Holds(float value) const {
  switch (Test) {
    case Tests::Equal: return value == Operand;
    case Tests::Unequal: return value != Operand;
    case Tests::Less: return value < Operand;
    case Tests::Greater: return value > Operand;
  }
  return false;
}

void Read(const Data& data, StateCondition& condition) {
  static const std::map<std::string, Tests> tests = {
      {"==", Tests::Equal}, {"!=", Tests::Unequal}, {"<", Tests::Less}, {">", Tests::Greater}};

  std::istringstream words(data.As<std::string>());
  // The classic locale keeps the decimal separator a point, whatever the program's global locale
  // is.
  words.imbue(std::locale::classic());
  std::string test;
  // A lone word makes this false: "Flag" keeps the default test, unequal to 0, and "!Flag" becomes
  // Flag equal to 0.
  if (words >> condition.Parameter >> test) {
    if (!tests.contains(test) || !(words >> condition.Operand)) data.Fail("expected a comparison with a number");
    condition.Test = tests.at(test);
  } else if (condition.Parameter.starts_with('!')) {
    condition.Parameter.erase(0, 1);
    condition.Test = Tests::Equal;
  }
}

bool StateGraph::IsTrigger(const std::string& name) const { return std::ranges::count(Triggers, name) > 0; }

void StateGraph::OnLoaded() {
  const auto require = [&](bool isKnown, const char* kind, const std::string& name) {
    if (!isKnown) throw ContentException(fmt::format("The state graph {} has no {} \"{}\".", AssetName(), kind, name));
  };
  for (GraphLayer& layer : Layers) {
    const auto check = [&](std::vector<StateTransition>& transitions) {
      for (StateTransition& transition : transitions) {
        require(layer.States.contains(transition.To), "state", transition.To);
        for (const auto& [name, test, operand] : transition.When) {
          require(IsTrigger(name) || Parameters.contains(name), "parameter", name);
        }
        // With neither conditions nor an exit time, the transition would have nothing to wait for;
        // this makes it wait for one full play of the clip.
        if (transition.When.empty() && !transition.ExitTime) transition.ExitTime = 1;
      }
    };
    require(layer.States.contains(layer.Default), "state", layer.Default);
    check(layer.AnyState);
    for (auto& [name, state] : layer.States) {
      require(state.CycleOffset.empty() || Parameters.contains(state.CycleOffset), "parameter", state.CycleOffset);
      check(state.Transitions);
    }
  }
}

}  // namespace Zendra::Vantorra::Platform
