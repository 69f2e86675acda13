#pragma once

#include <memory>
#include <vector>

#include "platform/timeline/track.h"

namespace Zendra::Vantorra::Platform {

/// Tracks that a TimelineDirector plays together, in their order; docs/animation.md has the format.
class TimelineAsset final : public Asset {
 public:
  void Load(const Data& data) override;

  /// The authored length, else the end of the last clip.
  double Duration() const { return _duration; }
  const std::vector<std::shared_ptr<Track>>& Tracks() const { return _tracks; }
  template <class T>
  std::vector<std::shared_ptr<T>> TracksOf() const {
    std::vector<std::shared_ptr<T>> found;
    for (const auto& track : _tracks) {
      if (auto typed = std::dynamic_pointer_cast<T>(track)) found.push_back(std::move(typed));
    }
    return found;
  }
  /// The first start or end of a clip after that time, or else the duration.
  double NextEdge(double after) const;

 private:
  std::vector<std::shared_ptr<Track>> _tracks;
  double _duration = 0;
  std::vector<double> _edges;

  BOOST_DESCRIBE_CLASS(TimelineAsset, (Asset), (), (), ())
};

}  // namespace Zendra::Vantorra::Platform
