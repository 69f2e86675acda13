#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Zendra::Vantorra::Fuzzing {

/// Something that takes input from outside.
struct Subject {
  /// Sound inputs, for the fuzzer to start from.
  std::vector<std::string> Seeds;
  /// It may throw, but never crash or hang.
  std::function<void(const std::string& input)> Try;
};

Subject ServerRequests();
Subject ServerAnswers();
Subject BattleLogs();
Subject Bundles();
Subject JsonTexts();
Subject DataFiles();

}  // namespace Zendra::Vantorra::Fuzzing
