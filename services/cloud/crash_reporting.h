#pragma once

#include <filesystem>
#include <string>

#include "commons/event.h"
#include "foundation/assets/resource_loader.h"

namespace Zendra::Vantorra::Game {

/// Writes unhandled errors, and the one that ends the process, to a file in the data folder. Nothing is uploaded.
class CrashReporter final : public Component {
 public:
  void EnableUnhandledErrorReporting();

 private:
  void OnDestroy() override;

  std::string _fileName;
  /// In one run; an error that repeats every frame must not fill the disk.
  int _mostReports = 20;
  Subscription _listening;

  BOOST_DESCRIBE_CLASS(CrashReporter, (Component), (), (), (_fileName, _mostReports))
};

struct CrashReportLoader : ResourceLoader<CrashReporter> {
  CrashReportLoader() : ResourceLoader("Cloud/CrashReporter") {}
};

struct CrashReportInitializer {
  static void Initialize();
};

}  // namespace Zendra::Vantorra::Game
