/*
 * Answers tag questions about one character or a group, and picks the tags that satisfy them. The
 * group checks apply a single-character check to each member, and the selecting functions run a
 * group check before they return any tags. Empty input follows from the "all" and "any" searches,
 * so an empty group passes the "all" checks and fails the "any" checks.
 */
#include "rules/characters/character_tags.h"

#include <algorithm>

#include "commons/collections/lists.h"

namespace Zendra::Vantorra {

using std::ranges::all_of;
using std::ranges::any_of;

bool HasTag(const Character& character, const std::string& tag) { return Contains(character.Tags, tag); }

bool HasAnyTag(const Character& character, const TagList& tags) {
  // The search alone would be false for an empty list, hence the separate test.
  return tags.empty() || any_of(tags, [&](const std::string& tag) { return HasTag(character, tag); });
}

bool HasAllTags(const Character& character, const TagList& tags) {
  return all_of(tags, [&](const std::string& tag) { return HasTag(character, tag); });
}

bool AllHasAllTags(std::span<const Shared<Character>> characters, const TagList& tags) {
  return all_of(characters, [&](const auto& character) { return HasAllTags(*character, tags); });
}

bool AllHasAnyTag(std::span<const Shared<Character>> characters, const TagList& tags) {
  return all_of(characters, [&](const auto& character) { return HasAnyTag(*character, tags); });
}

bool AnyHasAllTags(std::span<const Shared<Character>> characters, const TagList& tags) {
  // Without characters this is false even for an empty tag list.
  return any_of(characters, [&](const auto& character) { return HasAllTags(*character, tags); });
}

bool AnyHasAnyTag(std::span<const Shared<Character>> characters, const TagList& tags) {
  return any_of(characters, [&](const auto& character) { return HasAnyTag(*character, tags); });
}

TagList GetTagsInCharacters(std::span<const Shared<Character>> characters, const TagList& tags) {
  // Each tag is tested in a list of its own, which is never empty, so the empty-list rule cannot
  // let a tag through. The result keeps the order of `tags`.
  return Where(tags, [&](const std::string& tag) { return AnyHasAnyTag(characters, {tag}); });
}

TagList GetTagsWhereAllHasAllTags(std::span<const Shared<Character>> characters, const TagList& tags) {
  // All or nothing: one missing tag on one character gives an empty list. An empty group returns
  // `tags` whole.
  return AllHasAllTags(characters, tags) ? tags : TagList();
}

TagList GetTagsWhereAllHasAnyTag(std::span<const Shared<Character>> characters, const TagList& tags) {
  // With characters tagged {a} and {b, c} and tags {a, b, d}, both have one of the tags, so the
  // result is {a, b}.
  return AllHasAnyTag(characters, tags) ? GetTagsInCharacters(characters, tags) : TagList();
}

TagList GetTagsWhereAnyHasAllTags(std::span<const Shared<Character>> characters, const TagList& tags) {
  return AnyHasAllTags(characters, tags) ? tags : TagList();
}

TagList GetTagsWhereAnyHasAnyTag(std::span<const Shared<Character>> characters, const TagList& tags) {
  return AnyHasAnyTag(characters, tags) ? GetTagsInCharacters(characters, tags) : TagList();
}

}  // namespace Zendra::Vantorra
