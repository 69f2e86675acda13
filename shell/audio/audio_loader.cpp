/*
 * Turns bank names into folders the sound engine searches, and loads banks through the audio
 * wrapper. AudioLoader forwards to whichever path provider it was given, and AudioInstaller binds
 * the one for downloaded banks.
 */
#include "shell/audio/audio_loader.h"

#include "commons/guards.h"
#include "foundation/assets/asset_path_provider.h"
#include "platform/container/container.h"
#include "platform/sound/sound_engine.h"
#include "shell/audio/audio_wrapper.h"

namespace Zendra::Vantorra::Game {

void IAudioPathProvider::Load(const std::string& audioName) { Deref(AudioWrapper::Instance()).LoadBank(audioName); }

void TelvaneAudioPathProvider::AddBasePath(const std::string& fileName) {
  const auto path = _assetPathProvider.GetPath(fileName + SoundBanks::Extension);
  // A missing or empty path adds no folder. The engine gets the folder that holds the bank, not
  // the bank's own path.
  if (path && !path->empty())
    SystemOf<SoundEngine>().Banks().AddSearchFolder(std::filesystem::path(*path).parent_path());
}

void EditorAudioPathProvider::AddBasePath(const std::string&) {
  SystemOf<SoundEngine>().Banks().AddSearchFolder(Engine::Current().Options().ContentFolder / "server" / "assets");
}

void AudioLoader::Initialize() {
  // Must come first: the wrapper on this host publishes itself as it wakes, and the next line
  // dereferences it.
  Instantiate(LoadTemplate("Sound/Host"))->KeepAcrossScenes();
  Deref(AudioWrapper::Instance()).LoadBank("DefaultSoundBank");
}

void AudioInstaller::InstallBindings(InjectionContainer& container) {
  container.Single<TelvaneAudioPathProvider, IAssetPathProvider>().As<IAudioPathProvider>();
  container.Single<AudioLoader, IAudioPathProvider>().As<IAudioLoader>();
}

}  // namespace Zendra::Vantorra::Game
