/*
 * Pins how records pass between C++ and JSON text, how bad input is reported, and how the equality
 * comparer, loose conversions and gzip serializer behave. Basket is the sample record, with
 * defaults in several fields so that a value that was read can be told from one that was kept. The
 * wire form is compared as whole text, so field order and number format count too.
 */
#include "commons/json/json.h"

#include <gmock/gmock.h>

#include <sstream>

#include "commons/collections/dictionary.h"
#include "commons/convert.h"
#include "commons/json/binary_serializer.h"
#include "commons/json/json_equality_comparer.h"
#include "commons/repositories/repository_item.h"

namespace Zendra::Commons::System {
namespace {

enum class Fruit { Apple, Pear = 2 };
BOOST_DESCRIBE_ENUM(Fruit, Apple, Pear)

struct Basket : RepositoryItemBase<> {
  std::optional<std::string> Label;
  std::int64_t Serial = 0;
  int Size = 3;
  float Fill = 0.1f;
  std::vector<Fruit> Wanted{Fruit::Apple};
  Dictionary<Fruit, FixedPoint> Prices;
  std::shared_ptr<Basket> Inner;
};
BOOST_DESCRIBE_STRUCT(Basket, (RepositoryItemBase<>), (Label, Serial, Size, Fill, Wanted, Prices, Inner))

TEST(Json, ARecordHasOneWireForm) {
  // The serial is 2^53 + 1, which a double cannot hold, so a detour through floating point would
  // change its last digit. The prices go in with Pear first, against the order of the enum, and
  // must come out that way.
  Basket basket{.Serial = 9007199254740993, .Prices = {{Fruit::Pear, FixedPoint::Half}, {Fruit::Apple, FixedPoint(2)}}};
  basket.Id = AsGuid(42);
  const std::string text = R"({"Id":"0000002a-0000-0000-0000-000000000000","CreatedAt":"0001-01-01T00:00:00Z",)"
                           R"("Serial":9007199254740993,"Size":3,"Fill":0.1,"Wanted":["Apple"],)"
                           R"("Prices":{"Pear":"0.5","Apple":"2"}})";
  EXPECT_EQ(ToJsonText(basket), text);
  EXPECT_EQ(ToJsonText(FromJsonText<Basket>(text)), text);
}

TEST(Json, NullKeepsADefaultAndAListReplacesOne) {
  // A null keeps Size at 3 but makes a price zero, as a new dictionary entry has no earlier value.
  // The key "0" is Apple by its number, and "pear" matches without regard to case.
  const auto basket = FromJsonText<Basket>(
      R"({"Size":null,"Label":"","Wanted":[2,"pear"],"Prices":{"0":0.1,"Pear":null},"Unknown":1,"Inner":{"Size":4}})");
  EXPECT_EQ(basket.Size, 3);
  EXPECT_EQ(basket.Label, "");
  EXPECT_THAT(basket.Wanted, testing::ElementsAre(Fruit::Pear, Fruit::Pear));
  EXPECT_THAT(basket.Prices.Values(), testing::ElementsAre(FixedPoint::Parse("0.1"), FixedPoint::Zero));
  EXPECT_EQ(basket.Inner->Size, 4);
}

TEST(Json, BadInputIsAnErrorThatNamesItsPlace) {
  // 2147483648 is one more than an int holds, and the byte 0xff never occurs in UTF-8. The last
  // text is balanced and under a key that would be ignored, so only its depth is at fault: it must
  // end in an exception, not in an exhausted stack.
  const std::string cases[] = {"",
                               R"({"Size":1)",
                               "{} x",
                               "[]",
                               R"({"Size":2147483648})",
                               R"({"Size":1.5})",
                               R"({"Serial":1e300})",
                               R"({"Id":"x"})",
                               R"({"Wanted":{}})",
                               R"({"Label":[]})",
                               R"({"CreatedAt":5})",
                               "{\"Label\":\"\xff\"}",
                               R"({"Unknown":)" + std::string(1'000'000, '[') + std::string(1'000'000, ']') + "}"};
  for (const std::string& text : cases) EXPECT_THROW(FromJsonText<Basket>(text), JsonException) << text.substr(0, 40);

  EXPECT_THAT([] { FromJsonText<Basket>(R"({"Inner":{"Wanted":[0,"Plum"]}})"); },
              testing::ThrowsMessage<JsonException>(R"(Inner: Wanted: 1: Expected one of Apple, Pear, found "Plum".)"));
  EXPECT_THAT([] { FromJsonText<FixedPoint>(R"("1e20")"); },
              testing::ThrowsMessage<ArgumentException>("1e20 is not a valid value for FixedPoint."));
}

TEST(Json, TheLastOfARepeatedKeyCounts) {
  for (const int others : {0, 100'000}) {
    std::string text = R"({"Size":1,)";
    for (int i = 0; i < others; ++i) text += fmt::format(R"("{}":0,)", i);
    EXPECT_EQ(FromJsonText<Basket>(text + R"("Size":2})").Size, 2);
  }
}

TEST(Json, AReferenceLoopIsLeftOut) {
  const auto basket = std::make_shared<Basket>();
  basket->Inner = basket;
  EXPECT_FALSE(ToJson(basket).contains("Inner"));
  // The basket owns itself through Inner, so without this its count would never reach zero and it
  // would leak.
  basket->Inner = nullptr;
}

TEST(JsonEqualityComparer, ComparesTexts) {
  const auto& serializer = JsonSerializerAdapter::Default();
  const Basket lower{.Label = "a"}, same = lower, upper{.Label = "A"};
  const JsonEqualityComparer<Basket> exact(serializer);
  EXPECT_TRUE(exact.Equals(lower, same));
  EXPECT_EQ(exact.GetHashCode(lower), exact.GetHashCode(same));
  EXPECT_FALSE(exact.Equals(lower, upper));
  EXPECT_FALSE(exact.Equals(&lower, nullptr));
  EXPECT_TRUE(JsonEqualityComparer<Basket>(serializer, {.StringComparison = StringComparison::OrdinalIgnoreCase})
                  .Equals(lower, upper));
}

TEST(ConvertTo, TurnsLooseValuesIntoTypedOnes) {
  EXPECT_EQ(ConvertTo<int>(Json(), 5), 5);
  EXPECT_EQ(ConvertTo<int>(std::optional<std::string>(" 12")), 12);
  EXPECT_EQ(ConvertTo<std::string>(FixedPoint::Half), "0.5");
  // Fractions go down to the next whole number, not towards zero: 2.75 gives 2, which is Pear, and
  // -0.5 gives -1, which has no name but is still a valid value of the enum.
  EXPECT_EQ(ConvertTo<Fruit>(FixedPoint::Parse("2.75")), Fruit::Pear);
  EXPECT_EQ(ConvertTo<Fruit>(-FixedPoint::Half), static_cast<Fruit>(-1));
  EXPECT_EQ(ConvertTo<Guid>(ConvertTo<std::string>(AsGuid(1))), AsGuid(1));
  EXPECT_TRUE(ConvertTo<bool>("True"));
  EXPECT_FALSE(TryConvertTo<int>("many"));
}

TEST(GZipBinarySerializer, ReadsItsOwnOutputAndNothingElse) {
  const GZipBinarySerializer serializer;
  const Basket basket{.Label = std::string(100'000, 'x')};
  std::stringstream stream;
  serializer.Serialize(basket, stream);
  const std::string bytes = stream.str();
  EXPECT_TRUE(bytes.starts_with("\x1f\x8b"));
  EXPECT_EQ(serializer.Deserialize<Basket>(stream).Label, basket.Label);
  // One byte less cuts into the checksum and length that end a gzip stream, so the loss must be
  // noticed even though the compressed data is whole.
  EXPECT_THROW(serializer.Deserialize<Basket>(bytes.substr(0, bytes.size() - 1)), IOException);
  EXPECT_THROW(serializer.Deserialize<int>(bytes), JsonException);
}

}  // namespace
}  // namespace Zendra::Commons::System
