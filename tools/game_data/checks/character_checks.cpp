/*
 * Checks each character record and the abilities it refers to, and adds a line to the shared
 * Findings when a rule does not hold. CheckCharacters names the character as the current place and
 * tests its own fields first. CheckKit comes last, because it moves the place on to the single
 * abilities. The hero rules apply only to characters with HeroAttributes.
 */
#include "commons/enums.h"
#include "commons/text.h"
#include "tools/game_data/checks/findings.h"
#include "tools/game_data/graphs/graph_builder.h"

namespace Zendra::Vantorra::Authoring {
namespace {

void CheckAbility(const Ability& ability, Findings& findings) {
  findings.RequireUnique("ability of this character", "id", ability.Id.ToString());
  if (ability.Type == AbilityType::Landing) {
    findings.Require(!HasConstant(ability, "SelectedEnemy") && !HasConstant(ability, "SelectedAlly"),
                     "nothing is selected yet when a landing ability runs");
  }
  if (ability.Type == AbilityType::Special) {
    findings.Require(ability.Cooldown > 0, "a Special needs a Cooldown, or the classic battle offers it every turn");
  }
  if (ability.IsBuff() && ability.IsHealthAbility()) {
    findings.Require(HasNode(ability, "Heal") || HasNode(ability, "HealOverTime"),
                     "MainAffectedStat is Health, so the AI takes it for a heal");
  }
}

void CheckKit(const GameData& data, const Character& character, Findings& findings) {
  std::vector<const Ability*> cards;
  for (const Guid& id : character.ActiveAbilityIds) cards.push_back(FindRecord(data.Abilities, id));
  const auto isReaction = [](const Ability& ability) {
    return ability.Type == AbilityType::Active && ability.Cooldown == 0 && ability.InitialCooldown == 0;
  };
  // The test for an empty list comes first, so cards[0] is read only when there is one. Both
  // cooldowns count: a Cooldown of 0 with an InitialCooldown of 2 still fails.
  findings.Require(!cards.empty() && isReaction(*cards[0]), "the first ability must be Active, without a cooldown");

  const Ability* landing = FindRecord(data.Abilities, character.LandingAbilityId);
  if (character.HeroAttributes) {
    // The count is tested before cards[1] and cards[2] are read. The first card is left to the
    // check above, which applies to characters of every kind.
    findings.Require(
        cards.size() == 3 && cards[1]->Type == AbilityType::Active && cards[2]->Type == AbilityType::Special,
        "the hero screen shows two Active abilities and then a Special");
    findings.Require(landing, "a hero needs a Landing ability");
  }

  // Added only after the count above, or a hero with the right three cards would show four and
  // fail.
  if (landing) cards.push_back(landing);
  for (const Ability* ability : cards) {
    findings.In(data.Files.at(character.AssetId), ability->Name);
    CheckAbility(*ability, findings);
  }
}

// The client finds a token's hero by looking for the token's name, less "token", inside the heroes' names.
void CheckHeroName(const GameData& data, const Character& hero, Findings& findings) {
  const auto contains = [&](std::string_view part) {
    return ToLower(hero.Name).find(ToLower(part)) != std::string::npos;
  };
  findings.Require(!contains("token"), "Name may not contain 'token'");
  // A hero is told from the others by its address, so `hero` must be the record inside `data`; a
  // copy would clash with its own name. Case is ignored and the match goes one way: with the
  // heroes Ann and Hannah, only Hannah gets the finding.
  for (const Character* other : data.Heroes()) {
    findings.Require(other == &hero || !contains(other->Name), "Name may not contain the name '{}'", other->Name);
  }
}

}  // namespace

void CheckCharacters(const GameData& data, Findings& findings) {
  for (const Character& character : data.Characters) {
    findings.In(data.Files.at(character.AssetId), character.AssetId);
    // Lower case makes ids that differ only in case, such as Quill and quill, count as duplicates.
    findings.RequireId("character", ToLower(character.AssetId));
    findings.Require(character.BaseColor != CharacterColor::None, "BaseColor is missing");
    // Graphs may divide by these.
    for (const Stat stat : {Stat::Health, Stat::Attack, Stat::Spirit, Stat::Speed}) {
      findings.Require(character.BaseStats.Get(stat) > FixedPoint::Zero, "BaseStats needs {} above 0", EnumName(stat));
    }
    if (character.HeroAttributes) CheckHeroName(data, character, findings);
    CheckKit(data, character, findings);
  }
}

}  // namespace Zendra::Vantorra::Authoring
