/*
 * Computes a list window's top and highlight positions after a paging key from positions and the
 * element count alone.
 */
#include "ui/ListPaging.h"

#include <algorithm>

#include "platform/Keys.h"

namespace valdo {

bool IsPagingKey(int key) {
  return key == keys::PgUp || key == keys::PgDn || key == keys::Home || key == keys::End;
}

ListView PageListView(ListView view, std::size_t count, int rows, int key) {
  if (count == 0 || rows <= 0) return view;
  const std::size_t page = static_cast<std::size_t>(rows);
  const std::size_t last = count - 1;
  // The top that puts the last element on the bottom row.
  const std::size_t lastTop = count > page ? count - page : 0;
  switch (key) {
    case keys::PgDn:
      // Example: rows 10, count 25, Top 10, Current 12; lastTop is 15, so Top becomes max(10,
      // min(20, 15)) = 15 and Current 22.
      return {std::max(view.Top, std::min(view.Top + page, lastTop)), std::min(view.Current + page, last)};
    case keys::PgUp:
      return {view.Top > page ? view.Top - page : 0, view.Current > page ? view.Current - page : 0};
    case keys::Home:
      return {0, 0};
    case keys::End:
      // The last element already lies in the window when it is below Top + page.
      return {last < view.Top + page ? view.Top : lastTop, last};
    default:
      return view;
  }
}

}  // namespace valdo
