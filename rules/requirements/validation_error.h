#pragma once

#include <optional>
#include <string>
#include <vector>

#include "commons/namespaces.h"

namespace Zendra::Vantorra {

/// One reason why something is not allowed.
struct ValidationError {
  std::string Reason;

  /// Joins the reasons, one to a line.
  static ValidationError Merge(const std::optional<ValidationError>& previous, const ValidationError& next);
};

using ValidationErrors = std::vector<ValidationError>;

/// Raises one `ForbiddenException` with all the reasons, if there are any.
void ForbidIfAny(const ValidationErrors& errors);

}  // namespace Zendra::Vantorra
