#pragma once

#include "commons/repositories/config.h"
#include "commons/repositories/json_repository.h"

namespace Zendra::Commons::System {

/// Configuration items in a file.
class JsonConfigRepository : public JsonStringIdBlueprintRepositoryBase<ConfigItem>, public IConfigRepository {
 public:
  using JsonBlueprintRepositoryBase::JsonBlueprintRepositoryBase;
};

}  // namespace Zendra::Commons::System
