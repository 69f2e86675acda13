/*
 * Numbers enum types from 1, so that a fresh cache word of 0 matches none.
 */
#include "combat_engine/state/execution_result.h"

namespace Zendra::Vantorra::Combat {

std::uint32_t NodeConstant::NextEnumTag() {
  static std::atomic<std::uint32_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace Zendra::Vantorra::Combat
