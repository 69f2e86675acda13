/*
 * Defines the enum together with the Boost.Describe data for its enumerators.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace Zendra::Vantorra::Game {

BOOST_DEFINE_ENUM_CLASS(CharacterAnimationType, Arrival, Run, Hurt, Death, Victory, EnterExhaustion, ExitExhaustion)

}  // namespace Zendra::Vantorra::Game
