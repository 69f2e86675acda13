#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace Zendra::Vantorra::Platform {

/// A running engine. The test fails on any logged error that it does not take.
class EngineTest : public testing::Test {
 protected:
  void TearDown() override {
    engine.reset();
    for (const auto& error : TakeErrors()) ADD_FAILURE() << "Logged: " << error;
  }

  void Step(int frames = 1, double seconds = 0.1) {
    for (; frames > 0; --frames) engine->Step(seconds);
  }
  std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

 private:
  std::vector<std::string> _errors;
  Subscription _listening = ListenToLog([this](const LogEntry& entry) {
    if (entry.Level == Severity::Error) _errors.push_back(entry.Text);
  });

 protected:
  std::optional<Engine> engine{std::in_place};
};

}  // namespace Zendra::Vantorra::Platform
