#pragma once

#include <cstdint>

#include "commons/errors.h"
#include "platform/sound/mixer.h"

namespace Zendra::Vantorra::Platform {

class SoundDeviceException : public Commons::System::Exception {
  using Exception::Exception;
};

/// The machine's default output, which plays its mixer from a thread of its own.
class SoundDevice {
 public:
  /// Throws SoundDeviceException when there is none.
  SoundDevice();
  SoundDevice(const SoundDevice&) = delete;
  ~SoundDevice();

  Mixer& Voices() { return _mixer; }
  void SetPaused(bool isPaused);

 private:
  Mixer _mixer;
  std::uint32_t _id = 0;
};

}  // namespace Zendra::Vantorra::Platform
