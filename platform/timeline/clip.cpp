/*
 * Loads authored clips, computes their weight and forwards a group's callbacks to its members.
 * While loading, a key goes to the described fields first and then to LoadOther, and one that
 * neither knows is an error.
 */
#include "platform/timeline/clip.h"

#include "platform/assets/register_type.h"
#include "platform/core/log.h"

namespace Zendra::Vantorra::Platform {

REGISTER_TYPE(ClipAsset);

void ClipAsset::Load(const Data& data) {
  data.ForEachMember([&](const std::string& key, const Data& member) {
    if (const auto* field = Type().FindField(key)) {
      field->Load(field->Address(*this), member);
    } else if (key != "Type" && !LoadOther(key, member)) {
      member.Fail("unknown field");
    }
  });
  if (Start < 0 || Length < 0) data.Fail("a clip's start and length cannot be negative");
}

float ClipAsset::WeightAt(double localTime) const {
  const auto ramp = [](double seconds, float over) {
    return over > 0 ? Eased(Ease::InOutSine, static_cast<float>(seconds / over)) : 1;
  };
  // The ramps multiply, so where they overlap both lower the weight: with Length 2 and both eases
  // 2, the middle gives 0.5 * 0.5 = 0.25. An ease of 0 counts as 1.
  return ramp(localTime, EaseIn) * ramp(Length - localTime, EaseOut);
}

void ClipGroup::OnClipStart(const ClipFrame& frame) {
  // Guarded is applied per member, not around the loop, so one member's error need not cost the
  // others their call.
  for (const auto& member : _members) Guarded([&] { member->OnClipStart(frame); });
}

void ClipGroup::OnClipFrame(const ClipFrame& frame) {
  for (const auto& member : _members) Guarded([&] { member->OnClipFrame(frame); });
}

void ClipGroup::OnClipStop() {
  for (const auto& member : _members) Guarded([&] { member->OnClipStop(); });
}

void ClipGroup::OnTimelineStop() {
  for (const auto& member : _members) Guarded([&] { member->OnTimelineStop(); });
}

}  // namespace Zendra::Vantorra::Platform
