#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commons/date_time.h"
#include "local_server/store/database.h"

namespace Zendra::Vantorra::Server {

/// Dates the blueprints of one kind, so that nobody keeps dates by hand. A client asks only for what is later than the
/// newest record it holds, in whole seconds. So whatever differs from what was last served is dated later than all of
/// its kind, even if the clock has gone back.
class BlueprintStamper {
 public:
  struct Dates {
    DateTime CreatedAt;
    std::optional<DateTime> ModifiedAt;
  };

  BlueprintStamper(Database& database, std::string resource, DateTime now);

  Dates Stamp(const std::string& id, std::string_view content);
  /// Notes that the records which were not stamped are gone. Should one return, clients must fetch it again.
  void Finish();

 private:
  DateTime QueryTime(std::string_view sql, Database::Parameters parameters);

  Database& _database;
  std::string _resource;
  DateTime _changeTime;
  std::vector<std::string> _unseenIds;
};

}  // namespace Zendra::Vantorra::Server
