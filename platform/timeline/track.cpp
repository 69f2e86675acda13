/*
 * Fills a track from data: described fields by name, clips one by one through the virtual ReadClip
 * and Accepts, so derived tracks choose their clip types without their own Load.
 */
#include "platform/timeline/track.h"

#include "platform/assets/register_type.h"

namespace Zendra::Vantorra::Platform {

REGISTER_TYPE(Track);

void Track::Load(const Data& data) {
  data.ForEachMember([&](const std::string& key, const Data& member) {
    if (const auto* field = Type().FindField(key)) {
      field->Load(field->Address(*this), member);
    } else if (key == "Clips") {
      member.ForEachItem([&](const Data& item) {
        const auto& clip = Clips.emplace_back(ReadClip(item));
        // Clips keep the order of the data, which mixers see too.
        if (!clip || !Accepts(*clip)) item.Fail("this clip does not belong on a " + Type().Name);
      });
    } else if (key != "Type") {
      member.Fail("unknown field");
    }
  });
}

}  // namespace Zendra::Vantorra::Platform
