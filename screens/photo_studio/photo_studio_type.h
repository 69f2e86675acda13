/*
 * Names the kinds of studio a view can ask for.
 */
#pragma once

#include <boost/describe.hpp>

namespace Zendra::Vantorra::Game {

BOOST_DEFINE_ENUM_CLASS(PhotoStudioType, Hero, Merchant, PlayerTeam, Portrait, Gacha)

}  // namespace Zendra::Vantorra::Game
