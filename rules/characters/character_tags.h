#pragma once

#include <span>
#include <string>
#include <vector>

#include "rules/characters/character.h"

namespace Zendra::Vantorra {

using TagList = std::vector<std::string>;

bool HasTag(const Character& character, const std::string& tag);

// Every character has one, and all, of an empty list of tags.
bool HasAnyTag(const Character& character, const TagList& tags);
bool HasAllTags(const Character& character, const TagList& tags);

bool AllHasAllTags(std::span<const Shared<Character>> characters, const TagList& tags);
bool AllHasAnyTag(std::span<const Shared<Character>> characters, const TagList& tags);
bool AnyHasAllTags(std::span<const Shared<Character>> characters, const TagList& tags);
bool AnyHasAnyTag(std::span<const Shared<Character>> characters, const TagList& tags);

/// Those of `tags` that at least one character has.
TagList GetTagsInCharacters(std::span<const Shared<Character>> characters, const TagList& tags);

// The tags by which the characters meet the condition of the same name; none when they fail it.
TagList GetTagsWhereAllHasAllTags(std::span<const Shared<Character>> characters, const TagList& tags);
TagList GetTagsWhereAllHasAnyTag(std::span<const Shared<Character>> characters, const TagList& tags);
TagList GetTagsWhereAnyHasAllTags(std::span<const Shared<Character>> characters, const TagList& tags);
TagList GetTagsWhereAnyHasAnyTag(std::span<const Shared<Character>> characters, const TagList& tags);

}  // namespace Zendra::Vantorra
