/*
 * Loads templates and assets from built-in JSON, from bundles in memory and from zip archives, and
 * checks how they refer to each other and how bad content is refused. Built-in files go by a plain
 * name, those of a bundle by the bundle's name and a colon. The fixture supplies a Saying and a
 * Post, which the tests extend or shadow. Archives and pipes lie in a temporary folder, so that
 * opening them goes through the file system.
 */
#include "platform/assets/assets.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <chrono>
#include <future>

#include "commons/hashing.h"
#include "commons/system/files.h"
#include "platform/assets/register_type.h"
#include "tests/support/engine_test.h"

namespace Zendra::Vantorra::Platform {

struct Motto : Asset {
  std::string Text;
  BOOST_DESCRIBE_CLASS(Motto, (Asset), (Text), (), ())
};
REGISTER_TYPE(Motto);

struct Signpost final : Component {
  struct Arm {
    Ref<SceneObject> Target;
    BOOST_DESCRIBE_CLASS(Arm, (), (Target), (), ())
  };

  std::string Text;
  int Height = 1;
  std::vector<Arm> Arms;
  std::shared_ptr<Motto> Saying;
  Ref<Signpost> Next;

  // JSON can set only the fields listed here; a name that is missing from the list is reported as
  // an unknown field.
  BOOST_DESCRIBE_CLASS(Signpost, (Component), (Text, Height, Arms, Saying, Next), (), ())
};
REGISTER_TYPE(Signpost);

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Content : public EngineTest {
 protected:
  Content() {
    // Height is null unless a file that extends Post passes one, and a null leaves the field at
    // its default of 1. The target Tip is found by its name alone, although it lies below Pole.
    assets.AddBuiltIn({
        {"Saying.json", R"({"Type": "Motto", "Text": "built in"})"},
        {"Post.json", R"({
          "With": {"Town": "Nowhere", "Height": null},
          "Signpost": {"Text": "To ${Town}", "Height": "$Height", "Arms": [{"Target": "Tip"}], "Saying": "Saying"},
          "Children": {"Pole": {"Children": {"Tip": {}, "Moss": {}}}}})"},
    });
  }

  /// An uncompressed archive of one file.
  std::filesystem::path WriteArchive(const char* name, std::string_view bytes) {
    // The path is the same on each call, so a new archive replaces the one before.
    const auto path = folder.Path() / "bundle";
    auto* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    // The source neither copies the bytes nor, given the last 0, frees them. They are read in
    // zip_close, so the caller's buffer must live until then.
    zip_file_add(archive, name, zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    // Stored as they are, the bytes of the text can be found and altered in the raw archive.
    zip_set_file_compression(archive, 0, ZIP_CM_STORE, 0);
    zip_close(archive);
    return path;
  }

  Assets& assets = SystemOf<Assets>();
  TemporaryFolder folder;
};

TEST_F(Content, TemplatesInheritAndTheirCopiesPointIntoThemselves) {
  // A passes no Town and so keeps Post's own Nowhere, while B hands on Crossing's Oakby. Arms+
  // appends to the inherited list. Pole/Tip changes an inherited child, and null removes Moss.
  assets.AddBuiltIn({{"Crossing.json", R"({
    "With": {"Town": "Oakby"},
    "Children": {
      "A": {"Extends": "Post", "Signpost": {"Next": "@Post"}},
      "B": {"Extends": "Post", "With": {"Town": "$Town", "Height": 3},
            "Signpost": {"Arms+": [{"Target": "A/Tip"}], "Next": "A", "Saying": {"Text": "in place"}},
            "Children": {"Pole/Tip": {"Tag": "Changed"}, "Pole/Moss": null}}}})"}});

  const auto copy = Instantiate(LoadTemplate("Crossing"));

  const auto a = copy->Find("A")->GetComponent<Signpost>();
  const auto b = copy->Find("B")->GetComponent<Signpost>();
  EXPECT_EQ(a->Text + a->Saying->Text, "To Nowherebuilt in");
  EXPECT_EQ(b->Text + b->Saying->Text, "To Oakbyin place");
  EXPECT_EQ(std::pair(a->Height, b->Height), std::pair(1, 3));
  EXPECT_EQ(b->Arms.at(0).Target->Tag(), "Changed");
  // Post wrote this target simply as Tip; in the copy it must lead to the Tip below this B, not to
  // the one below A or in a template.
  EXPECT_EQ(b->Arms.at(0).Target, copy->Find("B/Tip"));
  EXPECT_EQ(b->Arms.at(1).Target, copy->Find("A/Tip"));
  EXPECT_EQ(b->Next, a);
  // The @ names the template itself, so this reference leads out of the copy.
  EXPECT_EQ(a->Next, LoadTemplate<Signpost>("Post"));
  EXPECT_FALSE(copy->Find("B/Moss"));
}

TEST_F(Content, AFaultNamesItsFileAndField) {
  // A message gives the path down to the field, with list entries by index, as in
  // Signpost.Arms.0.Target. The 100000 brackets must meet a limit on depth, since a recursive
  // reader without one could run out of stack.
  const std::pair<std::string, const char*> cases[] = {
      {R"({"Children": {"X": {"Singpost": {}}}})", "Bad.json: X.Singpost: unknown component"},
      {R"({"Signpost": {"Hight": 2}})", "Bad.json: Signpost.Hight: unknown field"},
      {R"({"Signpost": {"Height": 2.5}})", "Signpost.Height: expected a whole number"},
      {R"({"Signpost": {"Arms": [{"Target": "Gone"}]}})", "Signpost.Arms.0.Target: there is no SceneObject"},
      {R"({"Signpost": {"Saying": "Post"}})", "Signpost.Saying: there is no Motto"},
      {R"({"Extends": "Post", "Children": {"Pole/Gone": {}}})", "Pole/Gone: no such object"},
      {R"({"Extends": "Bad"})", "extends itself"},
      {R"({"Name": "$Who"})", "parameter \"Who\""},
      {R"({"Name": )", "Bad.json: "},
      {std::string(100000, '['), "nested too deeply"},
  };
  for (const auto& [text, message] : cases) {
    // Takes the place of the Bad.json from the pass before.
    assets.AddBuiltIn({{"Bad.json", text}});
    EXPECT_THAT([&] { assets.Check("Bad.json"); }, ThrowsMessage<ContentException>(HasSubstr(message)));
  }
}

TEST_F(Content, ABundlesOwnFilesWinAndWhatWasLoadedOutlivesIt) {
  // The bundle's Post extends Post, which here means the built-in one and not itself. The name
  // Saying that it inherits is then looked up in the bundle first, hence the local text.
  assets.OpenBundle("town", BundleFiles::FromMemory({{"Saying.json", R"({"Type": "Motto", "Text": "local"})"},
                                                     {"Post.json", R"({"Extends": "Post"})"}}));
  const auto post = LoadTemplate<Signpost>("town:Post");
  EXPECT_EQ(post->Saying->Text, "local");
  EXPECT_EQ(post->Saying, LoadAsset<Motto>("town:Saying"));
  EXPECT_FALSE(LoadAsset<Motto>("town:../Saying"));

  // With false, what was loaded lives on after the bundle is closed. The later call with true
  // still destroys it, though the bundle is closed by then.
  assets.CloseBundle("town", false);
  EXPECT_TRUE(post);
  assets.CloseBundle("town", true);
  EXPECT_FALSE(post);
}

TEST_F(Content, DamagedAndEscapingArchivesAreErrors) {
  EXPECT_THROW(assets.OpenBundle("b", WriteArchive("../outside.json", "{}")), ContentException);

  const auto path = WriteArchive("Saying.json", R"({"Type": "Motto", "Text": "whole"})");
  auto bytes = ReadFile(path);
  assets.OpenBundle("b", path);
  EXPECT_EQ(LoadAsset<Motto>("b:Saying")->Text, "whole");

  // Both words have five letters, so sizes and offsets in the archive still hold and it opens.
  // Only the entry's stored checksum no longer matches, which shows when the entry is read.
  WriteFileAtomically(path, bytes.replace(bytes.find("whole"), 5, "wrong"));
  assets.OpenBundle("c", path);
  EXPECT_THROW(LoadAsset<Motto>("c:Saying"), ContentException);
  // A zip archive keeps its directory at the end, so with half of the bytes gone it cannot even be
  // opened.
  WriteFileAtomically(path, bytes.substr(0, bytes.size() / 2));
  EXPECT_THROW(assets.OpenBundle("d", path), ContentException);
}

// A bundle is opened once, and checked and read through what was opened, so that nothing can take its place between
// the two; a pipe in its place is refused at once rather than waited on for ever.
TEST_F(Content, ABundleIsReadFromWhatWasCheckedAndNothingElseIsWaitedFor) {
  const auto path = WriteArchive("Saying.json", R"({"Type": "Motto", "Text": "whole"})");
  const auto sha256 = HashStrategy::Sha256().HashToHex(ReadFile(path));
  assets.OpenBundle("b", path, sha256);
  EXPECT_EQ(LoadAsset<Motto>("b:Saying")->Text, "whole");
  EXPECT_THAT([&] { assets.OpenBundle("c", path, std::string(64, '0')); },
              ThrowsMessage<ContentException>(HasSubstr("not the one that was downloaded")));

  const auto pipe = folder.Path() / "pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  for (const auto& [file, why] : {std::pair{pipe, "it is a pipe"}, std::pair{folder.Path(), "it is not a file"}}) {
    for (const std::string& checksum : {sha256, std::string()}) {
      // Runs in a thread of its own so that a hang can be noticed. A future from std::async waits
      // for its thread when it is destroyed, so a stuck opening has to be released before this
      // pass ends.
      auto opening = std::async(std::launch::async, [&] { assets.OpenBundle("d", file, checksum); });
      if (opening.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
        // A writer lets a reader that waits for one go on, so that the test ends.
        const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
        ::close(writer);
        ADD_FAILURE() << "opening " << file << " waited for a writer";
      }
      // The exception was thrown in the other thread; get() throws it again here.
      EXPECT_THAT([&] { opening.get(); }, ThrowsMessage<ContentException>(HasSubstr(why))) << file;
    }
  }
  // A failed opening must not leave a bundle registered under its name.
  EXPECT_FALSE(assets.IsOpen("d"));
}

TEST_F(Content, TheManifestListsIndirectDependenciesOnceEvenInACircle) {
  // From a the search reaches b, then c and a again. It must stop there, and a is left out of its
  // own list.
  assets.AddBuiltIn({{"M.json", R"({"Type": "BundleManifest", "Dependencies": {"a": ["b"], "b": ["c", "a"]}})"}});
  EXPECT_THAT(LoadAsset<BundleManifest>("M")->AllDependencies("a"), testing::ElementsAre("b", "c"));
}

}  // namespace
}  // namespace Zendra::Vantorra::Platform
