#pragma once

#include "foundation/namespaces.h"

namespace Zendra::Vantorra::Game {

/// The few device settings that the game changes.
class QualitySettingsService {
 public:
  static constexpr int FrameRate = 30;

  /// How much may go to the graphics card in the background. Our platform uploads at the first draw and needs none.
  struct UploadBudget {
    int TimeSliceMilliseconds = 2;
    int BufferMegabytes = 4;
    bool IsBufferPersistent = true;
  };

  QualitySettingsService();

  void EnableSleepTimeout();
  void DisableSleepTimeout();
  void EnableLoadSettings() { _uploadBudget = {4, 16}; }
  void DisableLoadSettings() { _uploadBudget = {}; }
  UploadBudget CurrentUploadBudget() const { return _uploadBudget; }

 private:
  UploadBudget _uploadBudget;
};

}  // namespace Zendra::Vantorra::Game
