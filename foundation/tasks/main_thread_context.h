#pragma once

#include <functional>
#include <utility>

#include "commons/system/tasks.h"
#include "foundation/namespaces.h"
#include "platform/tasks/workers.h"

namespace Zendra::Vantorra::Game {

/// Lets the layers below the platform put work off to the frame loop, with `RunFromCurrent`.
class MainThreadContext final : public System, public SynchronizationContext {
 public:
  MainThreadContext() { SetCurrent(this); }
  ~MainThreadContext() override { SetCurrent(nullptr); }

  void Post(std::function<void()> work) override { PostToMainThread(std::move(work)); }
};

}  // namespace Zendra::Vantorra::Game
