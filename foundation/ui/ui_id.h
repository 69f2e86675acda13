/*
 * Names the views that can be opened, the kinds that the stack tells apart and the two ways of
 * making a transition. The enumerators are also described to Boost.Describe, which makes their
 * names available at run time. UiService::Create sees to it that the object of a view carries the
 * name of its id, and GetById searches those object names.
 */
#pragma once

#include <boost/describe/enum.hpp>

#include "foundation/namespaces.h"

namespace Zendra::Vantorra::Game {

/// Every screen, dialog and overlay. The object of an open view contains the name of its id.
enum class UiId {
  // Also the id of a blueprint that sets none.
  DefaultUi,
  MainScreen,
  InitialLoadingOverlay,
  MerchantDialog,
  PurchaseConfirmationDialog,
  LevelSelectScreen,
  GenericDialog,
  PlayerProfileDialog,
  LoadingOverlay,
  CombatClassic,
  CombatHybrid,
  VictoryScreen,
  DefeatScreen,
  RoomIndicator,
  DetailsDialog,
  WaveTransitionOverlay,
  LandingSkillOverlay,
  SpinnerOverlay,
  // A search by this name also matches `HeroScreenInfoDialog`, and the lower of the two on the
  // stack wins.
  HeroScreen,
  HeroCollectionScreen,
  HeroScreenInfoDialog,
  PlayerLevelUp,
  BattlePreparation,
  AbilityUpgradeDialog,
  HelpDialog,
  SettingsDialog,
  ResourceRefillDialog,
  GachasMainScreen,
  GachaScreen,
  EventLevelSelectionScreen,
  EventIslandSelectScreen,
  IntroStory,
};
// Kept in step by hand: reflection does not see an enumerator that is missing here.
BOOST_DESCRIBE_ENUM(UiId, DefaultUi, MainScreen, InitialLoadingOverlay, MerchantDialog, PurchaseConfirmationDialog,
                    LevelSelectScreen, GenericDialog, PlayerProfileDialog, LoadingOverlay, CombatClassic, CombatHybrid,
                    VictoryScreen, DefeatScreen, RoomIndicator, DetailsDialog, WaveTransitionOverlay,
                    LandingSkillOverlay, SpinnerOverlay, HeroScreen, HeroCollectionScreen, HeroScreenInfoDialog,
                    PlayerLevelUp, BattlePreparation, AbilityUpgradeDialog, HelpDialog, SettingsDialog,
                    ResourceRefillDialog, GachasMainScreen, GachaScreen, EventLevelSelectionScreen,
                    EventIslandSelectScreen, IntroStory)

enum class UiType { Overlay, Screen, Dialog };
BOOST_DESCRIBE_ENUM(UiType, Overlay, Screen, Dialog)

enum class UiTransitionMode { Animate, Skip };
BOOST_DESCRIBE_ENUM(UiTransitionMode, Animate, Skip)

}  // namespace Zendra::Vantorra::Game
