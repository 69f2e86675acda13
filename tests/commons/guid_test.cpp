/*
 * Checks identifiers, argument guards and hashing. The first and the last are tied together, since
 * a `Guid` made from text holds its MD5 digest. Digests are held to fixed values, and hashing in
 * pieces or from a file must agree with hashing the whole text.
 */
#include "commons/guid.h"

#include <gmock/gmock.h>

#include <future>
#include <string>
#include <utility>
#include <vector>

#include "commons/guards.h"
#include "commons/hashing.h"
#include "commons/system/files.h"

namespace Zendra::Commons::System {
namespace {

TEST(Guid, TextsAndNumbersMapToFixedIdentifiers) {
  // The digest begins 90015098; `ToString` writes the first three groups with their bytes
  // reversed, hence 98500190, while the last eight bytes keep their order.
  EXPECT_EQ(AsGuid("abc").ToString(), "98500190-d23c-b04f-d696-3f7d28e17f72");
  EXPECT_EQ(ToHex(AsGuid("abc").ToByteArray()), HashStrategy::Md5().HashToHex("abc"));
  EXPECT_EQ(AsGuid(""), Guid::Empty);
  // A number fills the first eight bytes, lowest byte first, and leaves the rest zero; the groups
  // then read 05060708, 0304 and 0102.
  EXPECT_EQ(AsGuid(0x0102030405060708).ToString(), "05060708-0304-0102-0000-000000000000");
  EXPECT_EQ(AsGuid(-1).ToString(), "ffffffff-ffff-ffff-0000-000000000000");
}

TEST(Guid, ReadsFiveFormsAndNothingElse) {
  // The nested form may drop leading zeros: 0xa stands for 0000000a.
  for (const char* text : {"0000000a00bb0ccc0102030405060fff", " 0000000A-00BB-0CCC-0102-030405060FFF\n",
                           "{0000000a-00bb-0ccc-0102-030405060fff}", "(0000000a-00bb-0ccc-0102-030405060fff)",
                           "{0xa,0xbb, 0x0ccc,{0x01,0x2,0x3,0x4,0x5,0x6,0xf,0xFF}}"}) {
    EXPECT_EQ(AsGuid(text).ToString(), "0000000a-00bb-0ccc-0102-030405060fff") << text;
  }
  for (const char* text : {"{0000000a-00bb-0ccc-0102-030405060fff)", "0000000g-00bb-0ccc-0102-030405060fff",
                           "0000000a0-0bb-0ccc-0102-030405060fff", "{0xa,0xbb", "{}", ""}) {
    EXPECT_FALSE(Guid::TryParse(text)) << text;
  }
}

TEST(Guid, AProviderServesOnlyItsThread) {
  struct Fixed : GuidProvider {
    Guid GenerateNew() override { return AsGuid(7); }
  };
  GuidProvider::SetCurrent(std::make_shared<Fixed>());
  EXPECT_EQ(GuidProvider::NewGuid(), AsGuid(7));
  // Describes a random version 4 identifier: after 14 characters comes the version digit, then
  // four more, then the variant digit 8, 9, a or b.
  EXPECT_THAT(std::async(std::launch::async, GuidProvider::NewGuid).get().ToString(),
              testing::MatchesRegex(".{14}4.{4}[89ab].{16}"));
  GuidProvider::Reset();
  EXPECT_NE(GuidProvider::NewGuid(), GuidProvider::NewGuid());
}

TEST(Guards, TellAbsentFromEmpty) {
  // A present but empty value and a missing one raise different errors. A single blank is neither,
  // and the guard hands the text back.
  EXPECT_THAT([] { VerifyNotNullOrEmpty(std::optional(Guid()), "teamId"); },
              testing::ThrowsMessage<ArgumentException>("teamId cannot be empty."));
  EXPECT_THAT([] { VerifyNotNullOrEmpty(std::optional<std::string>(), "name"); },
              testing::Throws<ArgumentNullException>(testing::Property(&ArgumentException::ParamName, "name")));
  EXPECT_EQ(VerifyNotEmpty(" ", "name"), " ");
}

TEST(Hashing, DigestsAndHashCodes) {
  EXPECT_EQ(HashStrategy::Sha256().HashToHex("abc"),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // Lengths on each side of where the padding takes a second block, and of a whole block.
  for (const auto& [text, digest] : std::vector<std::pair<std::string, std::string>>{
           {"", "d41d8cd98f00b204e9800998ecf8427e"},
           {"abc", "900150983cd24fb0d6963f7d28e17f72"},
           {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
           {std::string(55, 'A'), "e38a93ffe074a99b3fed47dfbe37db21"},
           {std::string(56, 'A'), "a2f3e2024931bd470555002aa5ccc010"},
           {std::string(63, 'A'), "5f1c4bb2970471a5c75b7ba1dc9ee3ed"},
           {std::string(64, 'A'), "d289a97565bc2d27ac8b8545a5ddba45"},
           {std::string(119, 'A'), "4f428c9ec478ab46260c143f95b68bd6"},
           {std::string(120, 'A'), "2fc9840470860d0d8e67a2207d15c4c9"},
       }) {
    // Padding takes at least nine bytes: 55 + 9 = 64 fits one block, while 56 needs a second;
    // likewise 119 fits two and 120 needs a third.
    EXPECT_EQ(HashStrategy::Md5().HashToHex(text), digest) << text.size();
  }
  // `And` multiplies by 23 and adds the next code, 18 * 23 + 2 = 416; `HashEach` multiplies by 31
  // instead.
  EXPECT_EQ(HashCodeGenerator::Hash(1).And(2).GetHashCode(), 18 * 23 + 2);
  EXPECT_EQ(HashCodeGenerator::HashEach(std::vector{1, 2}).GetHashCode(), 18 * 31 + 2);
  EXPECT_EQ(HashCodeGenerator::Hash(-17).And(std::optional<int>()).GetHashCode(), 17);
}

TEST(Hashing, PiecesAndFilesDigestAsTheWhole) {
  std::string bytes(200'000, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 31 % 253);
  const auto whole = HashStrategy::Sha256().HashToHex(bytes);
  IncrementalHash pieces = HashStrategy::Sha256().Begin();
  // The pieces are 70,001, 70,001 and 59,998 bytes long, so the cuts fall inside 64-byte blocks.
  for (std::size_t at = 0; at < bytes.size(); at += 70'001) pieces.Add(std::string_view(bytes).substr(at, 70'001));
  EXPECT_EQ(pieces.FinishToHex(), whole);
  // Finishing closes the hash; a new one must be begun for more data.
  EXPECT_THROW(pieces.Add("more"), InvalidOperationException);

  const TemporaryFolder folder;
  WriteFileAtomically(folder.Path() / "file", bytes);
  EXPECT_EQ(HashStrategy::Sha256().HashFileToHex(folder.Path() / "file"), whole);
  EXPECT_THROW(HashStrategy::Sha256().HashFileToHex(folder.Path() / "none"), FileNotFoundException);
}

}  // namespace
}  // namespace Zendra::Commons::System
