#include "commons/errors.h"

namespace Zendra::Commons::System {

std::string MessageOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& known) {
    return known.what();
  } catch (...) {
    return "Unknown error.";
  }
}

}  // namespace Zendra::Commons::System
