/*
 * Declares tracks that differ in the clips they accept and define no mixer or bound type of their
 * own, so for those the behaviour of Track holds.
 */
#pragma once

#include "foundation/namespaces.h"
#include "platform/timeline/track.h"

// Tracks that only keep a timeline in order: each takes one family of clips.

namespace Zendra::Vantorra::Game {

class CharacterControlTrack final : public Track {
  // Private, as in the other tracks here, so it is reached through Track and not called on the
  // concrete class.
  bool Accepts(const ClipAsset& clip) const override;

  BOOST_DESCRIBE_CLASS(CharacterControlTrack, (Track), (), (), ())
};

class CodeTrack final : public Track {
  bool Accepts(const ClipAsset& clip) const override;

  BOOST_DESCRIBE_CLASS(CodeTrack, (Track), (), (), ())
};

class TweenTrack final : public Track {
  bool Accepts(const ClipAsset& clip) const override;

  BOOST_DESCRIBE_CLASS(TweenTrack, (Track), (), (), ())
};

class EffectsTrack final : public Track {
  bool Accepts(const ClipAsset& clip) const override;
  // The one override of reading in these tracks: its data may leave out the "Type".
  std::shared_ptr<ClipAsset> ReadClip(const Data& data) const override;

  BOOST_DESCRIBE_CLASS(EffectsTrack, (Track), (), (), ())
};

class ObjectControlTrack final : public Track {
  bool Accepts(const ClipAsset& clip) const override;

  BOOST_DESCRIBE_CLASS(ObjectControlTrack, (Track), (), (), ())
};

}  // namespace Zendra::Vantorra::Game
