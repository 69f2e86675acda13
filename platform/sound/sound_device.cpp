/*
 * Hands SDL the stereo float format and lets its audio thread pull frames from the mixer, from
 * construction until the device is closed.
 */
#include "platform/sound/sound_device.h"

#include <SDL.h>

namespace Zendra::Vantorra::Platform {
namespace {

constexpr int BufferFrames = 512;

void Fill(void* mixer, Uint8* bytes, int size) {
  static_cast<Mixer*>(mixer)->Render({reinterpret_cast<SoundFrame*>(bytes), size / sizeof(SoundFrame)});
}

}  // namespace

SoundDevice::SoundDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw SoundDeviceException(SDL_GetError());
  const SDL_AudioSpec format{.freq = SoundRate,
                             .format = AUDIO_F32SYS,
                             .channels = 2,
                             .samples = BufferFrames,
                             .callback = Fill,
                             .userdata = &_mixer};
  _id = SDL_OpenAudioDevice(nullptr, false, &format, nullptr, 0);
  if (_id == 0) {
    // Copied first, since a later SDL call may overwrite the message. The destructor doesn't run
    // after this throw, so the subsystem is released here.
    const std::string reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw SoundDeviceException(reason);
  }
  SetPaused(false);
}

SoundDevice::~SoundDevice() {
  // Closing ends the callbacks before the mixer, a member, is destroyed.
  SDL_CloseAudioDevice(_id);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::SetPaused(bool isPaused) { SDL_PauseAudioDevice(_id, isPaused); }

}  // namespace Zendra::Vantorra::Platform
