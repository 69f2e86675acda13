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

}  // namespace Zendra::Vantorra::Platform
