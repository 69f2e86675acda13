#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "commons/namespaces.h"

namespace Zendra::Commons::System {

/// The root of every error that the project raises on purpose.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message = {}) : std::runtime_error(message) {}
};

class ArgumentException : public Exception {
 public:
  explicit ArgumentException(const std::string& message, std::string parameter = {})
      : Exception(message), _parameter(std::move(parameter)) {}

  const std::string& ParamName() const { return _parameter; }

 private:
  std::string _parameter;
};

class InvalidOperationException : public Exception {
  using Exception::Exception;
};

class FormatException : public Exception {
  using Exception::Exception;
};

/// Something that had to be there was absent or already destroyed.
class NullReferenceException : public Exception {
  using Exception::Exception;
};

class TimeoutException : public Exception {
  using Exception::Exception;
};

class OperationCanceledException : public Exception {
 public:
  OperationCanceledException() : Exception("The operation was canceled.") {}
};

/// The message of any caught error.
std::string MessageOf(const std::exception_ptr& error);

}  // namespace Zendra::Commons::System
