/*
 * Tests the collection and text helpers with tables of inputs and by comparing results with
 * simpler functions or with ICU. The collection tests pin down order, missing items and exact
 * types. The text tests cover URL encoding, comparison without case and trimming of Unicode text,
 * and check that plain ASCII gives the same results as `EqualsIgnoreCase` and `Trim`.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <functional>
#include <string>

#include "commons/collections/dictionary.h"
#include "commons/collections/lists.h"
#include "commons/collections/odd_even_sorter.h"
#include "commons/collections/type_dictionary.h"
#include "commons/text.h"
#include "commons/unicode_text.h"

namespace Zendra::Commons::System {
namespace {

using testing::ElementsAre;

TEST(OddEvenSorter, InterleavesAndKeepsEachKindInOrder) {
  // O and E items alternate, O first, each kind in its own order; what is left of the longer kind
  // follows, and an item of neither kind goes last.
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
  // The 10 serves all three: 1 + 10, 2 + 10, 3 + 10. Two empty lists give an empty one, but an
  // empty list beside a filled one has no last item to repeat.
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
  // Setting a present key keeps its place, so z stays first. `GetOrAdd` puts a 0 at the end for b
  // and returns a reference, which the increment turns into 1.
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
  // A `Derived` is stored under its own type only, so it cannot be fetched as `Base`, nor set
  // under the type of `Base`.
  EXPECT_THROW(values.Get<Base>(), KeyNotFoundException);
  EXPECT_THROW(values.Set(typeid(Base), Derived()), ArgumentException);
  EXPECT_TRUE(values.Remove<int>());
  EXPECT_EQ(values.GetOrDefault<int>(), 0);
}

TEST(Text, EncodesForUrls) {
  EXPECT_EQ(UrlEncode("0001-01-01 00:00:00Z"), "0001-01-01+00%3A00%3A00Z");
  // In a path segment a space is %20, not +, and a percent sign is escaped too, so %20 becomes
  // %2520.
  EXPECT_EQ(UrlEncodeSegment("a b/é+%20"), "a%20b%2F%C3%A9%2B%2520");
}

TEST(Text, ComparesWithoutCaseInEveryScript) {
  // Comparing letter by letter would not do, since one letter may match two: ẞ equals ss.
  const std::pair<const char*, const char*> sameLetters[] = {
      {"Šteel", "šteel"},
      {"ÀÉÎÕÜÇÑ", "àéîõüçñ"},
      {"ĀĞŁŐŒŸŹŽ", "āğłőœÿźž"},
      {"ȘȚ Ǎ Ơ", "șț ǎ ơ"},
      {"ΣΊΣΥΦΟΣ", "σίσυφος"},
      {"ΆΈΉΌΎΏ", "άέήόύώ"},
      {"ЖЁЛТЫЙ Ї Ґ", "жёлтый ї ґ"},
      {"ӀӁ Ӑ Ԯ", "ӏӂ ӑ ԯ"},
      {"µſ", "μs"},
      {"Ǆ Ɓ", "ǆ ɓ"},
      {"ἈΙ Ὠ", "ἀι ὠ"},
      {"ԱՐԵՎ", "արեվ"},
      {"ႠႡ", "ⴀⴁ"},
      {"ＡＢＣ", "ａｂｃ"},
      {"Ϸ", "ϸ"},
      {"ẞ ß", "ss SS"},
      {"\u212Aelvin", "kelvin"},
      {"𐐀", "𐐨"},
  };
  for (const auto& [upper, lower] : sameLetters) EXPECT_TRUE(EqualsInAnyCase(upper, lower)) << upper;
  const std::pair<const char*, const char*> otherLetters[] = {
      {"ϸ", "Ϲ"}, {"Ϸ", "Ϲ"}, {"İ", "i"}, {"ı", "i"}, {"ı", "I"}, {"Ш", "Щ"}, {"Е", "E"}, {"Ａ", "A"},
  };
  for (const auto& [a, b] : otherLetters) EXPECT_FALSE(EqualsInAnyCase(a, b)) << a << " " << b;
  // ASCII compares exactly as before, and what is no UTF-8 only as ASCII.
  for (int a = 0; a < 128; ++a) {
    for (int b = 0; b < 128; ++b) {
      const std::string one(1, static_cast<char>(a)), other(1, static_cast<char>(b));
      ASSERT_EQ(EqualsInAnyCase(one, other), EqualsIgnoreCase(one, other)) << a << " " << b;
    }
  }
  // A lone lead byte makes the text invalid UTF-8, so only ASCII letters fold. In the last of
  // these lines É and é differ, since the byte 0xFF spoils the whole text.
  EXPECT_TRUE(EqualsInAnyCase("\xC5X", "\xC5x"));
  EXPECT_FALSE(EqualsInAnyCase("\xC5", "\xC6"));
  EXPECT_FALSE(EqualsInAnyCase("\xC3\x89\xFF", "\xC3\xA9\xFF"));
}

TEST(Text, EveryCapitalMeetsItsSmallLetter) {
  int pairs = 0;
  for (UChar32 capital = 0x80; capital <= UCHAR_MAX_VALUE; ++capital) {
    const UChar32 small = u_tolower(capital);
    // The Turkish dotted capital is the one whose small letter is the ASCII i.
    if (small == capital || capital == U'İ') continue;
    ++pairs;
    std::string a, b;
    icu::UnicodeString(capital).toUTF8String(a);
    icu::UnicodeString(small).toUTF8String(b);
    EXPECT_TRUE(EqualsInAnyCase(a, b)) << a << " " << b;
  }
  // Guards against a loop that found few pairs and so proved little.
  EXPECT_GE(pairs, 1406);
}

TEST(Text, TrimsUnicodeWhiteSpace) {
  // The literal with \xA0 is split because the A of Attack is a hex digit and would be read into
  // the escape. That byte alone is not U+00A0 in UTF-8, so it stays.
  const std::pair<const char*, const char*> cases[] = {
      {" \t Attack \r\n", "Attack"},
      {"\u00A0Attack\u00A0", "Attack"},
      {"\u3000\u2028\u205F\u1680Attack\u2003\u0085", "Attack"},
      {" Two\u00A0Words ", "Two\u00A0Words"},
      {"\u200BAttack", "\u200BAttack"},  // a zero-width space is no white space
      {"\u00A0 \u3000", ""},
      {"", ""},
      {" \xC2 ", "\xC2"},
      {"\xA0"
       "Attack",
       "\xA0"
       "Attack"},
  };
  for (const auto& [text, trimmed] : cases) EXPECT_EQ(TrimWhiteSpace(text), trimmed) << text;
  for (int c = 0; c < 128; ++c) {
    const std::string text = fmt::format("{0}a{0}", static_cast<char>(c));
    ASSERT_EQ(TrimWhiteSpace(text), Trim(text)) << c;
  }
}

}  // namespace
}  // namespace Zendra::Commons::System
