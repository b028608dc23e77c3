/*
 * Checks the journal by writing records into a temporary folder and comparing what Journal::Read
 * finds with a map kept by hand. Records hold raw JSON text, so the map's values are the very text
 * that the callbacks given to Put return. Each Journal is closed by leaving its scope before its
 * file is read or cut.
 */
#include "platform/core/journal.h"

#include <gtest/gtest.h>

#include "platform/core/files.h"
#include "support/temp_directory.h"

namespace Vorne {

namespace {

using Testing::TempDirectory;

// Many more changes than live records, so that the file is written anew along the way.
TEST(Journal, KeepsWhatWasPutAndNotDroppedThroughItsRewritesAndKeepsTheLinesBeforeACut) {
  const TempDirectory folder;
  const std::string path = folder.Path() + "/journal.json";
  Journal::Records expected = {{"first", R"("kept from the start")"}};
  {
    Journal journal(path, expected, [](bool) {});
    for (int i = 0; i < 600; ++i) {
      const std::string key = "record-" + std::to_string(i);
      journal.Put(key, [i] { return std::to_string(i); });
      // Two keys of three are dropped again: the 200 numbers that divide by 3 stay, which makes
      // 201 records with "first".
      if (i % 3 != 0)
        journal.Drop(key);
      else
        expected[key] = std::to_string(i);
    }
    journal.Put("first", [] { return R"({"put":"again"})"; });
    expected["first"] = R"({"put":"again"})";
  }
  const Journal::Contents contents = Journal::Read(path);
  EXPECT_EQ(contents.unreadableLines, 0);
  EXPECT_FALSE(contents.foreign);
  EXPECT_EQ(contents.records, expected);

  // Written anew, each record is on one line.
  {
    const Journal rewritten(path, contents.records, [](bool) {});
  }
  const std::string text = ReadFile(path).value();
  // Four characters off the end spoil just the last line, so one record is lost and counted while
  // the others still load.
  WriteFileAtomically(path, text.substr(0, text.size() - 4));
  const Journal::Contents cut = Journal::Read(path);
  EXPECT_EQ(cut.unreadableLines, 1);
  EXPECT_EQ(cut.records.size(), expected.size() - 1);
}

TEST(Journal, AFileOfAnotherFormatIsForeignAndAnEmptyOneToo) {
  const TempDirectory folder;
  const std::string path = folder.Path() + "/journal.json";
  EXPECT_TRUE(Journal::Read(path).records.empty()) << "there is no file";
  for (const std::string& text : {std::string(R"({"writes":[]})"), std::string()}) {
    WriteFileAtomically(path, text);
    // An empty file sets this too, to an empty text, which differs from the unset value that a
    // readable journal gives.
    EXPECT_EQ(Journal::Read(path).foreign, text);
  }
}

}  // namespace

}  // namespace Vorne
