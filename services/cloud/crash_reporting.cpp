#include "services/cloud/crash_reporting.h"

#include <cstdlib>

#include "commons/date_time.h"
#include "commons/errors.h"
#include "commons/system/files.h"
#include "foundation/core/application.h"
#include "platform/assets/register_type.h"
#include "platform/core/log.h"
#include "services/device/build_info.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(CrashReporter);

void CrashReporter::EnableUnhandledErrorReporting() {
  // Each run that has something to report replaces the file.
  _listening = ListenToLog([file = PersistentDataFolder() / _fileName, build = BuildInfoLoader::LoadOrDefault(),
                            most = _mostReports, written = 0](const LogEntry& entry) mutable {
    if (!entry.IsUnhandled || written >= most) return;
    const auto report =
        fmt::format("{} version {} ({})\n{}\n\n", SystemClock::UtcNow(), build->Version, build->Revision, entry.Text);
    try {
      written++ == 0 ? WriteFileAtomically(file, report) : AppendToFile(file, report);
    } catch (const IOException&) {
      // A report that cannot be kept is lost, as the crash would have been without one.
    }
  });
  std::set_terminate([] {
    if (const auto error = std::current_exception()) ReportUnhandled(error);
    std::abort();
  });
}

void CrashReporter::OnDestroy() { _listening.Dispose(); }

void CrashReportInitializer::Initialize() {
  const auto reporter = Instantiate(CrashReportLoader().Load());
  reporter->Owner().KeepAcrossScenes();
  reporter->EnableUnhandledErrorReporting();
}

}  // namespace Zendra::Vantorra::Game
