#include "commons/guards.h"

#include <fmt/format.h>

namespace Zendra::Commons::System {
namespace {

[[noreturn]] void ThrowEmpty(std::string_view paramName) {
  throw ArgumentException(fmt::format("{} cannot be empty.", paramName), std::string(paramName));
}

}  // namespace

std::string VerifyNotEmpty(std::string_view text, std::string_view paramName) {
  if (text.empty()) ThrowEmpty(paramName);
  return std::string(text);
}

Guid VerifyNotEmpty(const Guid& guid, std::string_view paramName) {
  if (guid.IsEmpty()) ThrowEmpty(paramName);
  return guid;
}

}  // namespace Zendra::Commons::System
