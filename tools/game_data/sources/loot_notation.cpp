/*
 * Parses the authors' loot lines into a LootTable. ReadLootTable passes each line to ReadItem,
 * which reads the amount and the resource and hands the remaining parts to ReadOption one by one.
 * The first malformed part throws, and the error is wrapped with the quoted line.
 */
#include "tools/game_data/sources/loot_notation.h"

#include "commons/text.h"
#include "tools/game_data/data_error.h"

namespace Zendra::Vantorra::Authoring {
namespace {

int ReadCount(std::string_view text) {
  // Text that is no number falls back to 0, so it fails the same test as a count that is too
  // small.
  const int count = TryParseNumber<int>(text).value_or(0);
  if (count < 1) throw DataException("'{}' is not a number above 0", text);
  return count;
}

void ReadOption(std::string_view option, LootTableItem& item) {
  const std::vector<std::string> words = Split(option, ' ');
  if (option == "once") {
    item.ClaimableOnlyOnce = true;
  } else if (option.ends_with('%')) {
    item.DropValue = ReadCount(option.substr(0, option.size() - 1));
    if (item.DropValue < 2 || item.DropValue > 100) throw DataException("only chances of 2% to 100% can be rolled");
  } else if (words.size() == 2 && words[0] == "weight") {
    item.DropBehaviour = LootTables::Behaviour::Weight;
    item.DropValue = ReadCount(words[1]);
  } else if (words.size() == 2 && words[0] == "pity") {
    item.PityValue = ReadCount(words[1]);
  } else {
    throw DataException("'{}' is not a chance, a weight, pity or once", option);
  }
}

LootTableItem ReadItem(const std::string& line) {
  const std::vector<std::string> parts = Split(line, ',');
  const std::vector<std::string> words = Split(Trim(parts[0]), ' ');
  const std::vector<std::string> range = Split(words[0], '-');
  if (words.size() != 2 || range.size() > 2) throw DataException("a line begins with an amount and a resource");

  // A line without options always drops: a chance of 100.
  LootTableItem item{.ResourceId = words[1], .DropBehaviour = LootTables::Behaviour::Chance, .DropValue = 100};
  item.MinAmount = ReadCount(range.front());
  // For a single amount the range has one part, so front and back are the same. "3-5" gives a
  // minimum of 3 and a stored maximum of 6, while "10" gives 10 and 10.
  const int most = ReadCount(range.back());
  if (most < item.MinAmount) throw DataException("the range runs backwards");
  // A roll never reaches its upper bound.
  item.MaxAmount = most == item.MinAmount ? most : most + 1;
  for (std::size_t i = 1; i < parts.size(); ++i) ReadOption(Trim(parts[i]), item);
  return item;
}

}  // namespace

LootTable ReadLootTable(const std::string& id, const std::string& name, const std::vector<std::string>& lines) {
  LootTable table;
  table.Id = id;
  table.Name = name;
  for (const std::string& line : lines) {
    LootTableItem item = Within(fmt::format("\"{}\"", line), [&] { return ReadItem(line); });
    // Players' claims refer to the id, so it must survive a change of the amount or of the other resources' lines.
    const auto earlier = std::ranges::count(table.Items, item.ResourceId, &LootTableItem::ResourceId);
    // Lines of one resource are told apart by how many came before: two Gold lines end in "Gold/0"
    // and "Gold/1". Swapping those two would swap their ids.
    item.Id = AsGuid(fmt::format("loot:{}/{}/{}", id, item.ResourceId, earlier));
    table.Items.push_back(item);
  }
  return table;
}

}  // namespace Zendra::Vantorra::Authoring
