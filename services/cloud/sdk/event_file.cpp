#include "services/cloud/sdk/event_file.h"

#include "commons/date_time.h"
#include "commons/errors.h"
#include "commons/json/json.h"
#include "commons/system/files.h"

namespace Zendra::Vantorra::Game {

void EventFile::Log(const std::string& eventName, const std::map<std::string, std::string>& properties) {
  std::error_code error;
  if (std::filesystem::file_size(_path, error) >= _largestSize && !error) {
    std::filesystem::rename(_path, _path.string() + ".old", error);
  }
  const Json line{{"time", SystemClock::UtcNow().ToString()}, {"event", eventName}, {"properties", properties}};
  try {
    AppendToFile(_path, DumpJson(line) + '\n');
  } catch (const IOException&) {
    // Lost, as the header says.
  }
}

}  // namespace Zendra::Vantorra::Game
