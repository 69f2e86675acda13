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
  explicit Exception(const std::string& message = {}, std::exception_ptr inner = nullptr)
      : std::runtime_error(message), _inner(std::move(inner)) {}

  /// The error that led to this one, if any.
  const std::exception_ptr& InnerException() const { return _inner; }

 private:
  std::exception_ptr _inner;
};

class ArgumentException : public Exception {
 public:
  explicit ArgumentException(const std::string& message, std::string parameter = {}, std::exception_ptr inner = nullptr)
      : Exception(message, std::move(inner)), _parameter(std::move(parameter)) {}

  const std::string& ParamName() const { return _parameter; }

 private:
  std::string _parameter;
};

class ArgumentNullException : public ArgumentException {
 public:
  explicit ArgumentNullException(std::string parameter, const std::string& message = "Value cannot be null.")
      : ArgumentException(message, std::move(parameter)) {}
};

class ArgumentOutOfRangeException : public ArgumentException {
 public:
  explicit ArgumentOutOfRangeException(std::string parameter, const std::string& message = "The value is out of range.")
      : ArgumentException(message, std::move(parameter)) {}
};

/// A record that must exist is not in its repository.
class ItemNotFoundException : public ArgumentException {
  using ArgumentException::ArgumentException;
};

class InvalidOperationException : public Exception {
  using Exception::Exception;
};

class FormatException : public Exception {
  using Exception::Exception;
};

class InvalidCastException : public Exception {
  using Exception::Exception;
};

class OverflowException : public Exception {
  using Exception::Exception;
};

class DivideByZeroException : public Exception {
 public:
  DivideByZeroException() : Exception("Attempted to divide by zero.") {}
};

class KeyNotFoundException : public Exception {
  using Exception::Exception;
};

class NotSupportedException : public Exception {
  using Exception::Exception;
};

class NotImplementedException : public Exception {
  using Exception::Exception;
};

class IOException : public Exception {
  using Exception::Exception;
};

class FileNotFoundException : public IOException {
  using IOException::IOException;
};

/// Text that is not JSON, or JSON that does not fit the type asked for.
class JsonException : public Exception {
  using Exception::Exception;
};

/// A repository could not do what was asked.
class DataAccessException : public Exception {
  using Exception::Exception;
};

/// A request got no whole answer.
class HttpRequestException : public Exception {
  using Exception::Exception;
};

class UnauthorizedAccessException : public Exception {
 public:
  UnauthorizedAccessException() : Exception("Attempted to perform an unauthorized operation.") {}
};

/// The caller may not do what it asked.
class ForbiddenException : public Exception {
  using Exception::Exception;
};

/// A failed answer that has no more specific kind.
class ServerException : public Exception {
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
