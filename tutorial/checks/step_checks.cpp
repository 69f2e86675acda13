/*
 * Walks one tutorial step in order without running it, and collects a sentence for each thing it
 * relies on that would not be there. StepCheck carries a small model of the game from behaviour to
 * behaviour: the views that are up, the heroes listed for battle, the cards in the hand, and
 * whether a card turn has started. Behaviours are checked against this model and the known
 * content, and some change the model, so their order matters. A fault does not end the walk, and
 * an empty result means that none was found.
 */
#include "tutorial/checks/step_checks.h"

#include "combat_screen/counters/moves_counter_views.h"
#include "combat_screen/deck/deck_view.h"
#include "commons/collections/lists.h"
#include "commons/enums.h"
#include "tutorial/battles/director_blueprints.h"
#include "tutorial/battles/ftue_combat_scene_base.h"

namespace Zendra::Vantorra::Game::Tutorial {
namespace {

using enum FtueStepBehaviourType;

// The size of a wave is not looked up: once a card turn has started, enemy tags numbered 0 to 3
// pass.
constexpr std::size_t LargestWave = 4;

// Numbers start at 0: a count of 3 tries the format with 0, 1 and 2, and a count of 0 matches
// nothing.
bool IsOneOf(const std::string& tag, const char* format, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    if (tag == fmt::format(fmt::runtime(format), i)) return true;
  }
  return false;
}

// Good for one run, since Run gives its list of faults away. It keeps references to the step and
// the names, so both must outlive it.
class StepCheck {
 public:
  StepCheck(const FtueStep& step, const KnownNames& known) : _step(step), _known(known) {}

  std::vector<std::string> Run() {
    _place = "its conditions";
    for (const auto* conditions : {&_step.SkipConditionList, &_step.ConditionList}) {
      for (const FtueStepCondition& condition : *conditions) {
        // Only this kind of condition has its value looked up as a dungeon.
        if (condition.Condition == FtueCondition::DungeonPlayed) CheckDungeon(condition.Value);
      }
    }
    for (int index = 0; const FtueStepBehaviour& behaviour : _step.BehaviourList) {
      // The index counts from 0, and Need puts this place into the faults found until the next
      // behaviour.
      _place = fmt::format("behaviour {} ({})", index++, EnumName(behaviour.Type));
      Check(behaviour);
    }
    return std::move(_faults);
  }

 private:
  // The last argument has to read on from "there is no". A missing dungeon d5 in a condition of
  // step s1 gives: step "s1", its conditions: there is no dungeon d5.
  void Need(bool isThere, const std::string& what) {
    if (!isThere) _faults.push_back(fmt::format("step \"{}\", {}: there is no {}", _step.Id, _place, what));
  }

  // Tags are checked before the behaviour takes effect, so a tag that needs a card turn must come
  // in a later behaviour than the one that starts the turn.
  void Check(const FtueStepBehaviour& behaviour) {
    for (const auto& tag : {behaviour.ObjectTag, behaviour.ObjectToMoveTag, behaviour.HideShowAbilityTag}) {
      if (!tag.empty() && tag != "Untagged") Need(HasTag(tag), "tag " + tag);
    }
    if (!behaviour.Combatant.IsEmpty()) CheckCharacter(behaviour.Combatant);
    if (!behaviour.AbilityGuid.IsEmpty()) CheckAbility(behaviour.AbilityGuid);
    switch (behaviour.Type) {
      // A dialog that allows a click is not counted as staying, so a later ForceCloseTextDialog
      // cannot rely on it.
      case TextDialog: return Show(TextDialog, !behaviour.AllowClick);
      case ShowHighlight:
      case ShowPointingIndication: return Show(behaviour.Type);
      case BlockUserInteraction:
      // Both kinds of block go by one name, because AllowUserInteraction ends either.
      case BlockUserInteractionOnRect: return Show(BlockUserInteraction);
      case ForceCloseTextDialog: return Hide(TextDialog);
      case HideHighlight: return Hide(ShowHighlight);
      case HidePointingIndication: return Hide(ShowPointingIndication);
      case AllowUserInteraction: return Hide(BlockUserInteraction);
      case ForceGoToCombat:
      case ForceGoToFtueCombat: return CheckBattle(behaviour);
      case PlayerStartDungeon:
      case PlayerFinishDungeon: return CheckDungeon(behaviour.DungeonId);
      case AddCombatDirector: return CheckBlueprint(behaviour.CombatDirectorBlueprint.get());
      // Waiting leaves the card in the modelled hand. It goes with a RemoveCard, a MergeCard or a
      // blueprint that plays it.
      case WaitForCardUse: return Need(_hand.contains(behaviour.CardGuid), behaviour.CardGuid.Name + " in the hand");
      case RemoveCard: return Take(behaviour.CardGuid);
      case MergeCard:
        // Both cards go before the new one comes. If the two ids are equal, the second Take finds
        // nothing and reports a fault.
        Take(behaviour.CardIdToRemove0);
        Take(behaviour.CardIdToRemove1);
        return Deal(behaviour);
      case AddCard: return Deal(behaviour);
      default: return;
    }
  }

  bool HasTag(const std::string& tag) const {
    using Scene = FtueCombatSceneBase;
    if (_known.Tags.contains(tag)) return true;
    // The numbers are bounded by the model so far: with two cards dealt, card tags 0 and 1 pass
    // and 2 does not.
    return _hasCardTurnStarted && (IsOneOf(tag, DeckView::CardTagFormat, _hand.size()) ||
                                   IsOneOf(tag, MovesCounterContainerView::PlayerTeamMoveTag, _heroes.size()) ||
                                   IsOneOf(tag, Scene::PlayerCharacterTag, _heroes.size()) ||
                                   IsOneOf(tag, Scene::PlayerCharacterHealthBarTag, _heroes.size()) ||
                                   IsOneOf(tag, Scene::EnemyCharacterTag, LargestWave) ||
                                   IsOneOf(tag, Scene::EnemyCharacterHealthBarTag, LargestWave));
  }

  void Show(FtueStepBehaviourType view, bool stays = true) {
    if (stays) _shown.insert(view);
  }
  // The erasing is itself the test, so a second hide without a new show in between is a fault.
  void Hide(FtueStepBehaviourType view) { Need(_shown.erase(view) > 0, EnumName(view) + " before it"); }

  void CheckCharacter(const NamedId& id) { Need(_known.Characters.contains(id), id.Name); }
  void CheckAbility(const NamedId& id) { Need(_known.Abilities.contains(id), id.Name); }
  void CheckDungeon(const std::string& id) { Need(_known.Dungeons.contains(id), "dungeon " + id); }

  void CheckBattle(const FtueStepBehaviour& battle) {
    const auto dungeon = _known.Dungeons.find(battle.DungeonId);
    Need(dungeon != _known.Dungeons.end() && dungeon->second == battle.CampaignId,
         fmt::format("dungeon {} on {}", battle.DungeonId, battle.CampaignId));
    // This compares addresses, so the argument must be the element of the list itself and not a
    // copy.
    if (battle.Type == ForceGoToFtueCombat) Need(&battle != &_step.BehaviourList.back(), "script after it");
    for (const auto& hero : {battle.Combatant1Id, battle.Combatant2Id, battle.Combatant3Id, battle.Combatant4Id}) {
      if (hero.IsEmpty()) continue;
      CheckCharacter(hero);
      _heroes.push_back(hero);
    }
    // Views from before the battle do not count after it: a HideHighlight there needs a new
    // ShowHighlight.
    _shown.clear();
  }

  void CheckBlueprint(const FtueCombatDirectorBlueprint* blueprint) {
    // A null blueprint is reported once. Each dynamic_cast below then yields null and its block is
    // skipped.
    Need(blueprint, "blueprint");
    if (dynamic_cast<const FtueHybridTurnStartedDirectorBlueprint*>(blueprint)) _hasCardTurnStarted = true;
    if (const auto* turn = dynamic_cast<const FtueClassicTurnStartedDirectorBlueprint*>(blueprint)) {
      CheckCharacter(turn->CurrentCharacterGuid);
      for (const auto& entry : turn->TurnOrderList) {
        // A character is looked up only where the entry brings it in.
        if (entry.MovementCommandType == TurnOrderMovementCommandType::Enter) CheckCharacter(entry.CharacterGuid);
      }
    }
    if (const auto* ability = dynamic_cast<const FtueAbilityExecutionDirectorBlueprint*>(blueprint)) {
      CheckAbility(ability->AbilityGuid);
      CheckCharacter(ability->CurrentCharacterGuid);
      CheckCharacter(ability->SelectedCharacterGuid);
      for (const auto& target : ability->TargetCharacterGuid) CheckCharacter(target);
      for (const auto& effect : ability->FtueAbilityEffects) CheckCharacter(effect.CharacterTarget);
      for (const auto& buff : ability->FtueBuffEffects) CheckCharacter(buff.CharacterTarget);
    }
    // This is no else branch: a blueprint that is of both ability types gets both sets of checks.
    if (const auto* play = dynamic_cast<const FtueHybridAbilityExecutionDirectorBlueprint*>(blueprint)) {
      if (!play->CardGuid.IsEmpty()) Take(play->CardGuid);
      for (const auto& meter : play->UltimateMeter) CheckCharacter(meter.CombatantId);
    }
  }

  void Deal(const FtueStepBehaviour& behaviour) {
    const auto ability = _known.Abilities.find(behaviour.AbilityGuid);
    // Check has already reported an id that is filled in but unknown, so it raises no second fault
    // here.
    if (ability != _known.Abilities.end())
      Need(Contains(_heroes, ability->second), "listed hero with " + behaviour.AbilityGuid.Name);
    _hand.insert(behaviour.CardGuid);
  }
  void Take(const NamedId& card) { Need(_hand.erase(card) > 0, card.Name + " in the hand"); }

  const FtueStep& _step;
  const KnownNames& _known;
  std::string _place;
  std::vector<std::string> _faults;
  /// Each view goes by the behaviour that shows it.
  std::set<FtueStepBehaviourType> _shown;
  std::vector<Guid> _heroes;
  // Being a set, it holds an id that is dealt twice as one card, and HasTag counts it once.
  std::set<Guid> _hand;
  bool _hasCardTurnStarted = false;
};

}  // namespace

std::vector<std::string> FindFaults(const FtueStep& step, const KnownNames& known) {
  return StepCheck(step, known).Run();
}

}  // namespace Zendra::Vantorra::Game::Tutorial
