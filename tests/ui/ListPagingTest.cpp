#include "ui/ListPaging.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>

#include "platform/Keys.h"

namespace valdo {
namespace {

TEST(ListPaging, KeysMoveAWindowOrToEitherEnd) {
  struct Case {
    int Key;
    std::size_t Count;
    ListView Before, After;
  } cases[] = {
      // 100 elements in 10 rows.
      {keys::PgDn, 100, {0, 3}, {10, 13}},
      {keys::PgDn, 100, {85, 88}, {90, 98}},   // stops with the last on the bottom row
      {keys::PgDn, 100, {90, 95}, {90, 99}},   // the end in view: only the highlight
      {keys::PgDn, 100, {90, 99}, {90, 99}},   // on the last: nothing
      {keys::PgUp, 100, {50, 55}, {40, 45}},
      {keys::PgUp, 100, {4, 9}, {0, 0}},       // both stop at the first
      {keys::PgUp, 100, {4, 13}, {0, 3}},
      {keys::PgUp, 100, {0, 0}, {0, 0}},
      {keys::Home, 100, {37, 40}, {0, 0}},
      {keys::End, 100, {37, 40}, {90, 99}},
      {keys::End, 100, {92, 95}, {92, 99}},    // already in view: the window stays
      // Fewer elements than rows, and a window started below the head whose
      // rows past the end are empty.
      {keys::PgDn, 4, {0, 1}, {0, 3}},
      {keys::End, 4, {0, 0}, {0, 3}},
      {keys::PgDn, 30, {25, 25}, {25, 29}},
      {keys::PgUp, 30, {25, 27}, {15, 17}},
      // No elements, and keys that are not paging keys.
      {keys::PgDn, 0, {0, 0}, {0, 0}},
      {keys::Down, 100, {0, 3}, {0, 3}},
      {'Q', 100, {0, 3}, {10, 13}},            // the letter of PgDn's code
  };
  for (const Case& c : cases) {
    const ListView after = PageListView(c.Before, c.Count, 10, c.Key);
    EXPECT_EQ(after, c.After) << "key " << c.Key << " count " << c.Count << " from " << c.Before.Top << ","
                              << c.Before.Current << " got " << after.Top << "," << after.Current;
  }
  EXPECT_TRUE(IsPagingKey(keys::Home) && IsPagingKey(keys::End) && IsPagingKey(keys::PgUp) &&
              IsPagingKey(keys::PgDn));
  EXPECT_FALSE(IsPagingKey(keys::Up) || IsPagingKey(keys::Down) || IsPagingKey(keys::Enter));
}

// From any window that shows its highlight, every key leaves one that does,
// within the list, and never with empty rows below the end that were not
// there before.
TEST(ListPaging, TheHighlightStaysInTheWindowAndTheList) {
  std::mt19937 random(21);
  for (int round = 0; round < 2000; ++round) {
    const std::size_t count = 1 + random() % 60;
    const int rows = 1 + static_cast<int>(random() % 17);
    const std::size_t top = random() % count;
    const std::size_t current = top + random() % std::min<std::size_t>(count - top, static_cast<std::size_t>(rows));
    const int key = std::array{keys::PgUp, keys::PgDn, keys::Home, keys::End}[random() % 4];
    const ListView after = PageListView({top, current}, count, rows, key);
    EXPECT_LT(after.Current, count);
    EXPECT_LE(after.Top, after.Current);
    EXPECT_LT(after.Current, after.Top + static_cast<std::size_t>(rows));
    if (after.Top != top) {
      EXPECT_TRUE(after.Top + static_cast<std::size_t>(rows) <= count || after.Top == 0);
    }
  }
}

}  // namespace
}  // namespace valdo
