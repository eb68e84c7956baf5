// Loading the catalogue: entries, cuts, the item list and the limits.
#include "engine/catalogue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "storage/test_dir.h"

namespace {

TEST(LoadCatalogue, EntriesAndItems) {
  TestDir dir;
  const std::string path = dir.write(
      "pre_leg.sys",
      "info.txt Read me first\r\n"
      "will.q      Last Will and Testament\r\n"
      "tab.q\tx Tabbed title\r\n"
      "abcdefghijklmnopqrs Long name\r\n"
      "a.q " + std::string(80, 'T') + "\r\n");
  auto cat = std::make_unique<Catalogue>();
  ASSERT_TRUE(load_catalogue(path, *cat));
  // The last line is 85 characters with its newline: its rest is an entry too.
  ASSERT_EQ(cat->count, 6);
  // Only a space ends a name, so "tab.q\tx" keeps its tab. A name cut at 15 characters leaves
  // "pqrs" to open the title. Of the last line, the first piece of 81 characters holds "a.q " and
  // 77 Ts, of which the title keeps 71; the 3 Ts left over become the name of the sixth entry.
  const std::pair<const char*, const char*> expected[] = {
      {"info.txt", "Read me first"},
      {"will.q", "Last Will and Testament"},
      {"tab.q\tx", "Tabbed title"},
      {"abcdefghijklmno", "pqrs Long name"},
      {"a.q", "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT"},
      {"TTT", ""},
  };
  for (int i = 0; i < cat->count; ++i) {
    EXPECT_STREQ(cat->entry[i].file_name.data(), expected[i].first) << i;
    EXPECT_STREQ(cat->entry[i].title.data(), expected[i].second) << i;
  }
}

TEST(LoadCatalogue, OnlyTheInformationEntry) {
  TestDir dir;
  auto cat = std::make_unique<Catalogue>();
  // One line is enough for success, although catalogue_kind would find no kind in it.
  ASSERT_TRUE(load_catalogue(dir.write("pre_leg.sys", "info.txt About\n"), *cat));
  EXPECT_EQ(cat->count, 1);
}

TEST(LoadCatalogue, KeepsTheFirstHundredEntries) {
  TestDir dir;
  std::string text;
  // Numbering from 0 makes each title match its index, so entry 99 shows that the first hundred
  // were kept and not the last.
  for (int i = 0; i < 130; ++i) text += std::to_string(i) + ".q Title " + std::to_string(i) + "\r\n";
  auto cat = std::make_unique<Catalogue>();
  ASSERT_TRUE(load_catalogue(dir.write("pre_leg.sys", text), *cat));
  EXPECT_EQ(cat->count, CATALOGUE_ENTRIES);
  EXPECT_STREQ(cat->entry[99].title.data(), "Title 99");
}

TEST(LoadCatalogue, MissingOrEmptyFails) {
  TestDir dir;
  auto cat = std::make_unique<Catalogue>();
  // The missing file has to be tried first, because the next check creates one under the same
  // name.
  EXPECT_FALSE(load_catalogue(dir.path("pre_leg.sys"), *cat));
  EXPECT_FALSE(load_catalogue(dir.write("pre_leg.sys", ""), *cat));
}

}  // namespace
