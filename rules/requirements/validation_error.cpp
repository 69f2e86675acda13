/*
 * Folds a list of errors into one text and throws it as a single exception.
 */
#include "rules/requirements/validation_error.h"

#include "commons/errors.h"

namespace Zendra::Vantorra {

ValidationError ValidationError::Merge(const std::optional<ValidationError>& previous, const ValidationError& next) {
  return previous ? ValidationError{previous->Reason + "\n" + next.Reason} : next;
}

void ForbidIfAny(const ValidationErrors& errors) {
  // Stays empty when there are no errors, so nothing is thrown. Reasons "a" and "b" become "a", a
  // line break, then "b".
  std::optional<ValidationError> merged;
  for (const ValidationError& error : errors) merged = ValidationError::Merge(merged, error);
  if (merged) throw ForbiddenException(merged->Reason);
}

}  // namespace Zendra::Vantorra
