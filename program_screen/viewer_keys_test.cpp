// The viewers' key tables: letters answer in either case, and no key is
// bound twice or taken from the view moves (a second binding is never
// reached, so a command would silently do nothing).
#include "program_screen/viewer_keys.h"

#include <gtest/gtest.h>

#include <span>
#include <string_view>

namespace {

struct Table {
  const char* name;
  std::span<const ViewerKey> keys;
};

const Table TABLES[] = {
    {"document view", DOCUMENT_VIEW_KEYS},
    {"information view", INFO_VIEW_KEYS},
    {"saved view", SAVED_VIEW_KEYS},
    {"saved view, first entry", SAVED_VIEW_FIRST_KEYS},
};

TEST(ViewerKeys, EachKeyBoundOnceAndNotAMove) {
  for (const Table& t : TABLES) {
    for (std::size_t i = 0; i < t.keys.size(); ++i) {
      const ViewerKey& k = t.keys[i];
      EXPECT_FALSE(action_for(VIEW_MOVES, k.key).has_value()) << t.name << " key " << k.key;
      EXPECT_EQ(fold_letter(k.key), k.key) << t.name << ": tables spell letters in upper case";
      EXPECT_EQ(k.cell.action.empty(), k.cell.keys.empty()) << t.name << " key " << k.key;
      for (std::size_t j = i + 1; j < t.keys.size(); ++j) EXPECT_NE(k.key, t.keys[j].key) << t.name;
    }
  }
}

TEST(ViewerKeys, LettersInEitherCase) {
  EXPECT_EQ(action_for(DOCUMENT_VIEW_KEYS, 'p'), ViewerCommand::print);
  EXPECT_EQ(action_for(DOCUMENT_VIEW_KEYS, 'S'), ViewerCommand::save);
  EXPECT_EQ(action_for(INFO_VIEW_KEYS, 's'), ViewerCommand::back);
  EXPECT_EQ(action_for(SAVED_VIEW_KEYS, 'x'), ViewerCommand::to_dos);
  EXPECT_EQ(action_for(SAVED_VIEW_FIRST_KEYS, key::alt_d), ViewerCommand::delete_document);
  EXPECT_EQ(action_for(SAVED_VIEW_KEYS, 's'), std::nullopt);
}

}  // namespace
