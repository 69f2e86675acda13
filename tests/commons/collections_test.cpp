#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "commons/case_fold.h"
#include "commons/collections/dictionary.h"
#include "commons/collections/lists.h"
#include "commons/collections/odd_even_sorter.h"
#include "commons/collections/type_dictionary.h"
#include "commons/text.h"

namespace Zendra::Commons::System {
namespace {

using testing::ElementsAre;

TEST(OddEvenSorter, InterleavesAndKeepsEachKindInOrder) {
  const OddEvenSorter<std::string, char> sorter([](const std::string& item) { return item[0]; }, 'O', 'E');
  const std::pair<const char*, const char*> cases[] = {
      {"E1 E2 E3 O1 O2 O3", "O1 E1 O2 E2 O3 E3"},
      {"E1 E2 E3 E4 O1", "O1 E1 E2 E3 E4"},
      {"O1 O2 O3 E1 E2", "O1 E1 O2 E2 O3"},
      {"E1 O1 O2 O3 E2", "O1 E1 O2 E2 O3"},
      {"E1 X1 O1", "O1 E1 X1"},
  };
  for (const auto& [before, after] : cases) {
    auto list = Split(before, ' ');
    sorter.Sort(list);
    EXPECT_EQ(JoinToString(list, " "), after);
  }
}

TEST(Lists, TheShorterListRepeatsItsLastItem) {
  const std::vector<int> three{1, 2, 3}, one{10}, none;
  EXPECT_THAT(ZipTail(three, one, std::plus()).ToList(), ElementsAre(11, 12, 13));
  EXPECT_THAT(ZipTail(none, none, std::plus()).ToList(), ElementsAre());
  EXPECT_THROW(ZipTail(three, none, std::plus()).ToList(), ArgumentOutOfRangeException);
  EXPECT_THROW(ElementAtOrLast(three, -1), ArgumentOutOfRangeException);
}

TEST(Lists, SingleFailsOnNoneAndOnSeveral) {
  const std::vector numbers{1, 2, 3};
  const auto above = [](int limit) { return [limit](int number) { return number > limit; }; };
  EXPECT_EQ(Single(numbers, above(2)), 3);
  EXPECT_THROW(Single(numbers, above(1)), InvalidOperationException);
  EXPECT_THROW(Single(numbers, above(3)), InvalidOperationException);
}

TEST(Dictionary, KeepsInsertionOrderAndRefusesWrongKeys) {
  Dictionary<std::string, int> counts{{"z", 1}, {"a", 2}, {"m", 3}};
  counts.Set("z", 4);
  counts.Remove("a");
  ++counts.GetOrAdd("b");
  EXPECT_THAT(counts.Keys(), ElementsAre("z", "m", "b"));
  EXPECT_THAT(counts.Values(), ElementsAre(4, 3, 1));
  EXPECT_THROW(counts.Add("m", 0), ArgumentException);
  EXPECT_THROW(counts.At("a"), KeyNotFoundException);
}

TEST(TypeDictionary, HoldsOneValueOfEachExactType) {
  struct Base {};
  struct Derived : Base {};
  TypeDictionary values;
  values.Add(Derived());
  values.Add(5);
  ++values.Get<int>();
  EXPECT_EQ(values.GetOrDefault<int>(), 6);
  EXPECT_THROW(values.Add(7), ArgumentException);
  EXPECT_THROW(values.Get<Base>(), KeyNotFoundException);
  EXPECT_THROW(values.Set(typeid(Base), Derived()), ArgumentException);
  EXPECT_TRUE(values.Remove<int>());
  EXPECT_EQ(values.GetOrDefault<int>(), 0);
}

TEST(Text, EncodesForUrls) {
  EXPECT_EQ(UrlEncode("0001-01-01 00:00:00Z"), "0001-01-01+00%3A00%3A00Z");
  EXPECT_EQ(UrlEncodeSegment("a b/é+%20"), "a%20b%2F%C3%A9%2B%2520");
}

TEST(Text, FoldsTheCaseOfLatinGreekAndCyrillicLetters) {
  const std::pair<const char*, const char*> sameLetters[] = {
      {"Šteel", "šteel"},   {"ÀÉÎÕÜÇÑ", "àéîõüçñ"}, {"ĀĞŁŐŒŸŹŽ", "āğłőœÿźž"}, {"ȘȚ Ǎ Ơ", "șț ǎ ơ"},
      {"ẞ Ạ Ỹ", "ß ạ ỹ"},   {"ΣΊΣΥΦΟΣ", "σίσυφος"}, {"ΆΈΉΌΎΏ", "άέήόύώ"},     {"ЖЁЛТЫЙ Ї Ґ", "жёлтый ї ґ"},
      {"ӀӁ Ӑ Ԯ", "ӏӂ ӑ ԯ"}, {"µſ", "μs"},
  };
  for (const auto& [upper, lower] : sameLetters) {
    EXPECT_EQ(FoldCase(upper), FoldCase(lower)) << upper;
    EXPECT_TRUE(EqualsFoldingCase(upper, lower)) << upper;
  }
  // ASCII folds as before, and nothing else of it: the Turkish i's stay letters of their own.
  for (int c = 0; c < 128; ++c)
    EXPECT_EQ(FoldCase(std::string(1, static_cast<char>(c))), ToLower(std::string(1, static_cast<char>(c))));
  for (const auto& [a, b] : {std::pair("İ", "i"), {"ı", "i"}, {"ı", "I"}, {"Ш", "Щ"}, {"ß", "ss"}, {"Е", "E"}})
    EXPECT_FALSE(EqualsFoldingCase(a, b)) << a << " " << b;
  // What is no UTF-8, and what lies beyond the letters that fold, is kept byte for byte.
  for (const std::string_view kept : {"\xC5", "\xC5 \xA0", "\xE0\x80\xAF", "\xF0\x9F\x98\x80 😀", "日本"})
    EXPECT_EQ(FoldCase(kept), kept);
  EXPECT_EQ(FoldCase("\xC5Š"), "\xC5š");
}

}  // namespace
}  // namespace Zendra::Commons::System
