#include <cstdlib>

#include "commons/date_time.h"
#include "commons/guid.h"
#include "commons/json/json.h"
#include "commons/math/fixed_point.h"
#include "commons/system/files.h"
#include "platform/core/engine.h"
#include "tests/fuzz/subjects/subjects.h"

namespace Zendra::Vantorra::Fuzzing {
namespace {

/// A value that reads as a `T` must read back the same from what it writes.
template <class T>
void ReadAs(const Json& json) {
  std::optional<T> value;
  try {
    value = FromJson<T>(json);
  } catch (const std::exception&) {
    return;
  }
  if (FromJson<T>(ToJson(*value)) != *value) std::abort();
}

void ReadEverywhere(const Json& json) {
  ReadAs<FixedPoint>(json);
  ReadAs<int>(json);
  ReadAs<std::int64_t>(json);
  ReadAs<std::uint64_t>(json);
  ReadAs<bool>(json);
  ReadAs<std::string>(json);
  ReadAs<Guid>(json);
  ReadAs<DateTime>(json);
  ReadAs<TimeSpan>(json);
  ReadAs<std::vector<FixedPoint>>(json);
  ReadAs<std::map<std::string, int>>(json);
  if (json.is_structured()) {
    for (const Json& item : json) ReadEverywhere(item);
  }
}

}  // namespace

// Any text: what parses must write out as text that parses to the same, and each value reads back as it wrote.
Subject JsonTexts() {
  Subject subject{.Try = [](const std::string& input) {
    const Json json = ParseJson(input);
    const std::string text = DumpJson(json);
    if (DumpJson(ParseJson(text)) != text) std::abort();
    ReadEverywhere(json);
  }};
  subject.Seeds = {R"({"a": [1, -2.5, 1e300, "0.1", " (1,234.5) ", null, true], "b": {"c": "\u00e9\ud83d\ude00"}})",
                   R"(["2024-02-29T23:59:59.9999999Z", "1.02:03:04.5", "c9a646d3-9c61-4cb7-bfcd-ee2522c8f633"])",
                   R"({"x": 1, "x": 2, "y": 18446744073709551615, "z": -9223372036854775808})"};
  const auto records = Platform::Engine::DefaultContentFolder() / "server/records";
  for (const char* name : {"configs.json", "resources.json"}) subject.Seeds.push_back(ReadFile(records / name));
  return subject;
}

}  // namespace Zendra::Vantorra::Fuzzing
