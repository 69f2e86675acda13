/*
 * Reads a timeline from data and works out its duration and the sorted clip edges.
 * TimelineDirector steps from edge to edge through NextEdge, so no clip boundary is stepped over.
 */
#include "platform/timeline/timeline_asset.h"

#include <algorithm>

#include "platform/assets/register_type.h"
#include "platform/timeline/animation_track.h"

namespace Zendra::Vantorra::Platform {

REGISTER_TYPE(TimelineAsset);

void TimelineAsset::Load(const Data& data) {
  data.ForEachMember([&](const std::string& key, const Data& member) {
    if (key == "Nodes") {
      _tracks.push_back(AnimationTrack::FromNodes(member));
    } else if (key == "Tracks") {
      member.ForEachItem([&](const Data& item) {
        if (!_tracks.emplace_back(item.As<std::shared_ptr<Track>>())) item.Fail("expected a track");
      });
    } else if (key == "Name") {
      SetAssetName(member.As<std::string>());
    } else if (key != "Length" && key != "Type") {
      member.Fail("unknown field");
    }
  });
  for (const auto& track : _tracks) {
    for (const auto& clip : track->Clips) _edges.insert(_edges.end(), {clip->Start, clip->End()});
  }
  std::ranges::sort(_edges);
  if (!_edges.empty()) _duration = _edges.back();
  // Read after the clips, so an authored length wins wherever it stands in the data. Clips ending
  // at 2 and 4 give a duration of 4, but a Length of 3 cuts it there.
  if (data.Has("Length")) Read(data["Length"], _duration);
  if (_duration < 0) data.Fail("the length cannot be negative");
}

double TimelineAsset::NextEdge(double after) const {
  // Strictly later than the given time; an edge equal to it would leave the director with a step
  // of 0.
  const auto next = std::ranges::upper_bound(_edges, after);
  return next == _edges.end() ? _duration : std::min(*next, _duration);
}

}  // namespace Zendra::Vantorra::Platform
