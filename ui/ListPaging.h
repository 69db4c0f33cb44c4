#pragma once
// The paging keys of every list window: PgDn and PgUp move the window by its
// height and the highlight with it, Home and End go to the first and the
// last element. Works on positions alone, so a window over a list that finds
// an element by its position quickly pages at the same cost however long
// the list is.
#include <cstddef>

namespace valdo {

// A list window: the positions (from 0) of the element on its top row and
// of the highlighted element.
struct ListView {
  std::size_t Top = 0;
  std::size_t Current = 0;
  bool operator==(const ListView&) const = default;
};

// True for the second codes of PgUp, PgDn, Home and End.
bool IsPagingKey(int key);

// The window of `rows` rows over `count` elements after a paging key:
// - PgDn: the highlight moves `rows` elements on (to the last at most); the
//   window moves as far, but stops once the last element is on its bottom
//   row (a window already showing the last element stays).
// - PgUp: both move `rows` elements back, to the first at most.
// - Home: the first element on the top row, highlighted.
// - End: the last element highlighted; the window moves only when it does
//   not show it yet, and then shows it on its bottom row.
// The highlighted element always stays in the window. An empty list, or any
// other key, leaves the view as it is.
ListView PageListView(ListView view, std::size_t count, int rows, int key);

}  // namespace valdo
