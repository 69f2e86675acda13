#pragma once

#include <fmt/format.h>

#include <string_view>

#include "commons/errors.h"
#include "commons/namespaces.h"

namespace Zendra::Vantorra::Authoring {

/// A mistake in the game's data, worded for its author.
class DataException : public Exception {
 public:
  template <class... Args>
  explicit DataException(fmt::format_string<Args...> format, Args&&... args)
      : Exception(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// Runs `work`, and puts `place` in front of the message of any error.
template <class Work>
auto Within(std::string_view place, Work work) {
  try {
    return work();
  } catch (const Exception& error) {
    throw DataException("{}: {}", place, error.what());
  }
}

}  // namespace Zendra::Vantorra::Authoring
