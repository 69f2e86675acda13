#pragma once

#include "commons/namespaces.h"

namespace Zendra::Commons::System {

class IHealthCheckService {
 public:
  virtual ~IHealthCheckService() = default;
  virtual bool IsHealthy() = 0;
};

}  // namespace Zendra::Commons::System
