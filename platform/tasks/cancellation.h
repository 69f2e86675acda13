#pragma once

#include <atomic>
#include <memory>

#include "commons/errors.h"

namespace Zendra::Vantorra::Platform {

/// Tells a flow that it is no longer wanted. The default one never does.
class CancellationToken {
 public:
  CancellationToken() = default;

  bool CanBeCanceled() const { return _flag != nullptr; }
  bool IsCancellationRequested() const { return _flag && *_flag; }
  /// Ends the calling task quietly.
  void ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
  }

 private:
  friend class CancellationSource;
  std::shared_ptr<const std::atomic<bool>> _flag;
};

class CancellationSource {
 public:
  void Cancel() { *_flag = true; }
  bool IsCancellationRequested() const { return *_flag; }
  CancellationToken Token() const {
    CancellationToken token;
    token._flag = _flag;
    return token;
  }

 private:
  std::shared_ptr<std::atomic<bool>> _flag = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace Zendra::Vantorra::Platform
