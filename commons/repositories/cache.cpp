#include "commons/repositories/cache.h"

namespace Zendra::Commons::System {

bool CacheBase::IsHealthy() {
  Set(_heartbeatKey, _heartbeatKey);
  return Get<std::string>(_heartbeatKey) == _heartbeatKey;
}

}  // namespace Zendra::Commons::System
