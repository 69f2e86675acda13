#pragma once

#include <boost/describe.hpp>
#include <memory>

#include "commons/namespaces.h"

namespace Zendra::Vantorra::Platform {

class Texture;

/// The picture of a particle. `Material` is the main texture of the emitter's material.
BOOST_DEFINE_ENUM_CLASS(ParticleLook, Glow, Dot, Ring, Sparkle, Star, Square, Diamond, Plus, Puff, Drop, Leaf, Crescent,
                        Arrow, Material)

/// White on transparent; null for `Material`.
std::shared_ptr<Texture> PictureOf(ParticleLook look);

/// Where a look's picture has texels that are not transparent, by their distance from its middle, in halves of its
/// side: a ring from `Inner` to `Outer`, each texel's whole square within it.
struct LookRadii {
  float Inner = 0;
  float Outer = 2;
};
/// All of the square for `Material`.
LookRadii RadiiOf(ParticleLook look);

}  // namespace Zendra::Vantorra::Platform
