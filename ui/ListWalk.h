#pragma once
// The walk of every list window, the pickers of the main screen and the
// lists of the file dialogs alike: Up and Down (or "H" and "P") move the
// highlight a row and scroll the area at its edges; PgUp, PgDn, Home and End
// page it (ui/ListPaging.h); the walk ends on one of its exit keys, and any
// other key is offered to the list.
#include <cstddef>
#include <initializer_list>

#include "platform/Keys.h"
#include "ui/ColourScheme.h"
#include "ui/ListPaging.h"
#include "ui/Screen.h"
#include "ui/UiContext.h"

namespace valdo {

// A rectangle of the screen, columns and rows inclusive.
struct PanelArea {
  int Left, Top, Right, Bottom;
  constexpr int Width() const { return Right - Left + 1; }
  constexpr int Rows() const { return Bottom - Top + 1; }
};

// A key as list windows see it: an extended key by its second code, so "H"
// and "P" act as Up and Down.
int ReadListKey(UiContext& ui);

template <typename Element>
struct ListWalkEnd {
  int Key = 0;
  Element* Current = nullptr;  // the highlighted element, null for an empty list
};

// Steps tells the walk about its list, all quickly on a list of any length,
// so that a key costs the same however long the list is:
//   Following(e), Preceding(e)  the neighbours, null past either end
//   Position(e), Count(), At(p) positions from 0 among the elements walked
//   Fill(e)                     the area filled with the elements from e on
//   Paint(e, row, highlighted)  one row
//   Highlighted(e)              after each move of the highlight
//   OtherKey(key, e)            a key that neither moves nor ends the walk
// `current` is shown on the area's top row, or is null for an empty list,
// where only the exit keys act.
template <typename Element, typename Steps>
ListWalkEnd<Element> WalkList(UiContext& ui, Element* current, const PanelArea& area, std::initializer_list<int> exits,
                              Steps& steps) {
  HideCursor(ui);
  int row = area.Top;
  auto highlight = [&] {
    steps.Paint(*current, row, true);
    steps.Highlighted(*current);
  };
  if (current) highlight();
  for (;;) {
    const int key = ReadListKey(ui);
    for (int exit : exits) {
      if (key != exit) continue;
      if (current) steps.Paint(*current, row, false);
      return {key, current};
    }
    if (!current) continue;
    if (key == keys::Down || key == keys::Up) {
      const bool down = key == keys::Down;
      Element* neighbour = down ? steps.Following(current) : steps.Preceding(current);
      if (!neighbour) continue;
      steps.Paint(*current, row, false);
      if (down && row < area.Bottom) {
        ++row;
      } else if (!down && row > area.Top) {
        --row;
      } else if (down) {
        ScrollAreaUp(ui, area.Left, area.Top, area.Right, area.Bottom, 1, ui.Colours.PanelBack);
      } else {
        ScrollAreaDown(ui, area.Left, area.Top, area.Right, area.Bottom, 1, ui.Colours.PanelBack);
      }
      current = neighbour;
      highlight();
    } else if (IsPagingKey(key)) {
      const std::size_t position = steps.Position(current);
      const ListView before{position - static_cast<std::size_t>(row - area.Top), position};
      const ListView after = PageListView(before, steps.Count(), area.Rows(), key);
      if (after == before) continue;
      if (after.Top != before.Top) {
        steps.Fill(*steps.At(after.Top));
      } else {
        steps.Paint(*current, row, false);
      }
      current = steps.At(after.Current);
      row = area.Top + static_cast<int>(after.Current - after.Top);
      highlight();
    } else {
      steps.OtherKey(key, *current);
    }
  }
}

}  // namespace valdo
