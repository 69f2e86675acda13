/*
 * Bakes a sound recipe into an encoded clip, and reports a FormatException from rendering or
 * encoding as a failure of the recipe's document.
 */
#include "platform/assets/assets.h"
#include "tools/packer/baker.h"
#include "tools/packer/synth/sound_recipe.h"

namespace Zendra::Vantorra::Tools {
namespace {

using namespace Platform;

std::string BakeSound(const Data& data) {
  const auto recipe = data.As<SoundRecipe>();
  Instruments instruments;
  // Reading the instruments makes them an input of the cache entry, so a sound without a score
  // stays fresh when they change.
  if (recipe.Score) {
    SystemOf<Assets>().ReadDocument("Sound/_Instruments", [&](const Data& all) { Read(all, instruments); });
  }
  try {
    return SoundClip::Encode(recipe.Render(instruments).Frames(), recipe.Playback);
  } catch (const FormatException& error) {
    data.Fail(error.what());
  }
}

[[maybe_unused]] const bool IsRegistered = RegisterBaker({".sound.json", SoundClip::Extension, 2, BakeSound});

}  // namespace

}  // namespace Zendra::Vantorra::Tools
