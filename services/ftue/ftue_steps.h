#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat_engine/hybrid/card.h"
#include "commons/guid.h"
#include "foundation/assets/resource_loader.h"
#include "foundation/characters/character_animation_type.h"
#include "foundation/ui/ui_id.h"
#include "platform/assets/data.h"
#include "platform/ui/sprite.h"

// The first-time tutorial as data.
namespace Zendra::Vantorra::Game {

BOOST_DEFINE_ENUM_CLASS(FtueCondition, Location, MinLevel, MaxLevel, FirstTimeInGame, DungeonPlayed)
BOOST_DEFINE_ENUM_CLASS(FtueTextCharacterSide, None, Left, Right)
BOOST_DEFINE_ENUM_CLASS(FtueScreenSiblingIndex, FirstSibling, LastSibling, None)

BOOST_DEFINE_ENUM_CLASS(FtueStepBehaviourType, TextDialog, ForceCloseTextDialog, ForceGoToCombat, ForceGoToFtueCombat,
                        ForceGoToMain, WaitForSelectAbility, WaitForSelectAnyAbility, HideAbilityButton,
                        ShowAbilityButton, ShowHighlight, HideHighlight, Wait, BlockUserInteraction,
                        AllowUserInteraction, AddCombatDirector, ShowPointingIndication, HidePointingIndication,
                        AbilityButtonInteractable, AbilityButtonNotInteractable, ShowAbilityButtonCooldown,
                        WaitForAbilityButtonPress, SetCombatantHealth, ShowCombatantHealthBar, PlayCombatantAnimation,
                        ShowUiScreen, CloseUiScreen, HideCharacter, ShowCharacter, PlayerStartDungeon,
                        PlayerFinishDungeon, PlayerLevelUp, WaitForCardUse, WaitForAnyCardUse, WaitForCardMove,
                        WaitForAnyCardMove, WaitForSkipMovement, AddCard, RemoveCard, MergeCard, SetTargetOnCharacter,
                        BlockUserInteractionOnRect, Dummy)

/// The names are the texts that analytics receive.
BOOST_DEFINE_ENUM_CLASS(FtueStepBehaviourAnalyticsDescription, None, FunnelInitialized, Level0Started,
                        TapToDismissInstructions0, TapToDismissInstructions1, UseSkill0, TapToDismissInstructions2,
                        UseSkill1, UseSkill2, TapToDismissInstructions3, FinishTurn1, TapToDismissInstructions4,
                        TapToDismissInstructions5, UseSkill3, UseSkill4, TapToDismissInstructions6, FinishTurn2,
                        TapToDismissInstructions7, UseSkill5, UseSkill6, TapToDismissInstructions8, UseSkill7,
                        TapToDismissInstructions9, TapToDismissInstructions10, UnlockDorvik, TapToDismissInstructions11,
                        Level1Started, Level1Finished, CardInteraction0, CardInteraction1, CardInteraction2,
                        CardInteraction3, CardInteraction4, SwapCards0, TargetEnemy0, TargetEnemy1, CardInteraction5,
                        TargetEnemy2, CardInteraction6, TargetEnemy3, CardInteraction7, TapToDismissInstructions12,
                        CardInteraction8, TapToDismissInstructions13, TapToDismissInstructions14,
                        TapToDismissInstructions15, OpenHumanCampaign, GoToBattlePreparation)

/// An id in the tutorial's data: a GUID, the empty text, or a name such as "character:Dorvik" or "card:slash".
struct NamedId : Guid {
  NamedId() = default;
  explicit NamedId(std::string name) : Guid(AsGuid(name)), Name(std::move(name)) {}

  /// The id without its name.
  const Guid& Id() const { return *this; }

  std::string Name;
};
void Read(const Data& data, NamedId& id);

/// The base of what describes one event of a scripted battle.
struct FtueCombatDirectorBlueprint : Asset {
  BOOST_DESCRIBE_CLASS(FtueCombatDirectorBlueprint, (Asset), (), (), ())
};

/// One thing that the tutorial does. Each type reads the few fields that concern it.
struct FtueStepBehaviour {
  FtueStepBehaviourType Type = FtueStepBehaviourType::TextDialog;
  int FtueStepBehaviourAnalyticsIndex = 0;
  Game::FtueStepBehaviourAnalyticsDescription FtueStepBehaviourAnalyticsDescription{};

  // Text dialogs
  std::shared_ptr<Sprite> FaceSprite;
  std::string Text;
  FtueTextCharacterSide FtueCharacterSide = FtueTextCharacterSide::None;
  bool ShowBackground = false;
  bool AllowClick = false;

  // Forced battles, and triggers
  std::string CampaignId;
  std::string DungeonId;
  /// Character ids; empty ones are left out.
  NamedId Combatant1Id, Combatant2Id, Combatant3Id, Combatant4Id;
  bool UseDefaultCombatants = false;
  int LevelReached = 0;
  float WaitAmount = 0;

  // Abilities and cards
  NamedId AbilityGuid;
  std::string HideShowAbilityTag;
  int AbilityButtonCooldown = 0;
  NamedId CardGuid;
  int CardPosition = 0;
  int CardLevel = 0;
  NamedId CardIdToRemove0, CardIdToRemove1;
  Combat::Hybrid::CardLostReason CardLostReason{};

  // Highlights and arrows
  std::string ObjectTag;
  std::string ObjectToMoveTag;
  bool AllowClickOnSelectedArea = false;
  Vec2 HighlightPositionOffset{0};
  Vec2 HighlightSizeOffset{0};
  bool ForceParentingTarget = false;

  // Scripted battles
  std::shared_ptr<FtueCombatDirectorBlueprint> CombatDirectorBlueprint;
  NamedId Combatant;
  int HealthAmount = 0;
  bool ShowHealthBar = false;
  CharacterAnimationType Animation{};

  // Screens
  UiId UiType{};
  FtueScreenSiblingIndex ScreenSiblingIndex = FtueScreenSiblingIndex::None;
  bool ExecuteNextBehaviour = false;
};
BOOST_DESCRIBE_STRUCT(FtueStepBehaviour, (),
                      (Type, FtueStepBehaviourAnalyticsIndex, FtueStepBehaviourAnalyticsDescription, FaceSprite, Text,
                       FtueCharacterSide, ShowBackground, AllowClick, CampaignId, DungeonId, Combatant1Id, Combatant2Id,
                       Combatant3Id, Combatant4Id, UseDefaultCombatants, LevelReached, WaitAmount, AbilityGuid,
                       HideShowAbilityTag, AbilityButtonCooldown, CardGuid, CardPosition, CardLevel, CardIdToRemove0,
                       CardIdToRemove1, CardLostReason, ObjectTag, ObjectToMoveTag, AllowClickOnSelectedArea,
                       HighlightPositionOffset, HighlightSizeOffset, ForceParentingTarget, CombatDirectorBlueprint,
                       Combatant, HealthAmount, ShowHealthBar, Animation, UiType, ScreenSiblingIndex,
                       ExecuteNextBehaviour))

/// An item {"Behaviours": [...]} stands for all that it lists, so that steps can be put together from shared pieces.
void Read(const Data& data, std::vector<FtueStepBehaviour>& behaviours);

struct FtueStepCondition {
  FtueCondition Condition = FtueCondition::Location;
  std::string Value;
};
BOOST_DESCRIBE_STRUCT(FtueStepCondition, (), (Condition, Value))

struct FtueStep {
  std::string Id;
  /// When there are some and all hold, the step is passed over on arrival.
  std::vector<FtueStepCondition> SkipConditionList;
  /// All must hold before a behaviour is announced.
  std::vector<FtueStepCondition> ConditionList;
  std::vector<FtueStepBehaviour> BehaviourList;

  bool HasCondition(FtueCondition kind) const;
};
BOOST_DESCRIBE_STRUCT(FtueStep, (), (Id, SkipConditionList, ConditionList, BehaviourList))

/// It never changes once loaded, so steps and behaviours are known by their addresses.
struct FtueSteps final : Asset {
  std::vector<FtueStep> Steps;

  void OnLoaded() override;

  BOOST_DESCRIBE_CLASS(FtueSteps, (Asset), (Steps), (), ())
};

struct FtueStepsLoader : ResourceLoader<FtueSteps> {
  static constexpr const char* ResourceName = "Ftue/FtueSteps";
  explicit FtueStepsLoader(std::string path = ResourceName) : ResourceLoader(std::move(path)) {}
};

struct FtueStepsSolmaraLoader : FtueStepsLoader {
  static constexpr const char* ResourceName = "Ftue/FtueStepsSolmara";
  FtueStepsSolmaraLoader() : FtueStepsLoader(ResourceName) {}
};

}  // namespace Zendra::Vantorra::Game
