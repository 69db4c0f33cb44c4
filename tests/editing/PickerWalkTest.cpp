// The three pickers and the dialogs' list picker against a plain model of a
// list window: the highlight moves one row, or the view scrolls by one row at
// its top and bottom edges; a move past either end changes nothing; a page
// key moves the highlight a window's height (Home and End to either end) and
// the view with it, redrawn from its new top, never past the list's end;
// other keys are ignored. After every key of a random walk the whole window,
// and the information window, must show what the model says.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "editing/EditingFixture.h"
#include "editing/InfoWindows.h"
#include "editing/Pickers.h"
#include "files/FileDialogs.h"

namespace valdo {
namespace {

using test::EditorApp;
using test::TextAt;

// The same plain and highlighted row attributes as the list panels use.
constexpr std::uint8_t PanelText = Attribute(14, 1);
constexpr std::uint8_t Selected = Attribute(4, 3);

// What one element shows (UTF-8): its row as a fill writes it and as it
// stays once the highlight has been on it, and a text of the information
// window.
struct Item {
  // Plain and Passed differ only for partitions and dialog lists, where a passed row shows one
  // more text cell. Info must appear at the window's information position while the element is
  // highlighted.
  std::string Plain, Passed, Info;
};

// Area is where the list rows are drawn, and InfoColumn and InfoRow give where Item::Info is
// expected.
struct Window {
  PanelArea Area;
  int InfoColumn = 0, InfoRow = 0;  // 0: no information window
};

// Pads to width measured in code-page cells, not UTF-8 bytes. A text already that wide or wider is
// returned unchanged, not cut.
std::string Pad(std::string text, int width) {
  const std::string cells = Cp437FromUtf8(text);
  if (static_cast<int>(cells.size()) < width) text.append(static_cast<std::size_t>(width) - cells.size(), ' ');
  return text;
}

// Other stands for keys the picker must ignore.
enum class Move { Down, Up, PageDown, PageUp, Home, End, Other };
// Extended presses are typed with TypeExtended and take two reads, while plain presses take one.
// Code is the key code or the letter typed.
struct Press {
  Move What;
  bool Extended;
  int Code;
};

// Current is the highlighted element's index and Row its screen row. Passed marks each element
// that has had the highlight since its row was last drawn plain.
struct State {
  std::size_t Current;
  int Row;
  std::vector<bool> Passed;
};

// The window as the model has it in a state.
void ExpectWindow(const ScreenGrid& screen, const std::vector<Item>& items, const State& s, const Window& w,
                  bool highlighted, const std::string& where) {
  const PanelArea& a = w.Area;
  // The element on the top row: for example, Current 12 on row 8 of a window whose Top is 5 gives
  // first = 9.
  const std::size_t first = s.Current - static_cast<std::size_t>(s.Row - a.Top);
  for (int r = 0; r < a.Rows(); ++r) {
    const std::size_t index = first + static_cast<std::size_t>(r);
    const int row = a.Top + r;
    // Rows past the last element must be blank across the whole width.
    if (index >= items.size()) {
      EXPECT_EQ(TextAt(screen, a.Left, row, a.Width()), std::string(static_cast<std::size_t>(a.Width()), ' '))
          << where << " row " << row;
      continue;
    }
    const Item& item = items[index];
    EXPECT_EQ(TextAt(screen, a.Left, row, a.Width()), Pad(s.Passed[index] ? item.Passed : item.Plain, a.Width()))
        << where << " row " << row;
    // The highlighted row must carry Selected at both edges, and every other row must be plain at
    // its left edge.
    const bool on = highlighted && index == s.Current;
    EXPECT_EQ(screen.At(a.Left, row).Attr, on ? Selected : PanelText) << where << " row " << row;
    if (on) {
      EXPECT_EQ(screen.At(a.Right, row).Attr, Selected) << where << " row " << row;
    }
  }
  // The information window is checked only while the picker runs, so never on the final grid.
  if (highlighted && w.InfoColumn) {
    const Item& item = items[s.Current];
    EXPECT_EQ(TextAt(screen, w.InfoColumn, w.InfoRow, static_cast<int>(Cp437FromUtf8(item.Info).size())),
              item.Info)
        << where;
  }
}

// Queues a random walk from start, runs the picker (which returns the index
// of the element chosen, or none) and checks every screen of the walk.
void Walk(std::mt19937& random, EditorApp& t, const std::vector<Item>& items, std::size_t start, const Window& w,
          const std::function<std::optional<std::size_t>()>& run, const std::string& name) {
  const PanelArea& a = w.Area;
  std::vector<Press> presses;
  // Up to 49 presses. Down and Up each take 3 of 11 draws (2 extended, 1 letter), the page keys
  // take one each, Home and End share one, and ignored keys take two.
  const int count = static_cast<int>(random() % 50);
  // Page keys come extended or as the letters of their codes.
  auto page = [&](Move what, int code) { presses.push_back({what, random() % 3 != 0, code}); };
  for (int i = 0; i < count; ++i) {
    switch (random() % 11) {
      case 0:
      case 1: presses.push_back({Move::Down, true, keys::Down}); break;
      case 2: presses.push_back({Move::Down, false, 'P'}); break;
      case 3:
      case 4: presses.push_back({Move::Up, true, keys::Up}); break;
      case 5: presses.push_back({Move::Up, false, 'H'}); break;
      case 6: page(Move::PageDown, keys::PgDn); break;
      case 7: page(Move::PageUp, keys::PgUp); break;
      // Home and End share a draw, and the loop below relabels the End presses.
      case 8: page(Move::Home, random() % 2 ? keys::Home : keys::End); break;
      default: presses.push_back(random() % 2 ? Press{Move::Other, false, 'K'} : Press{Move::Other, true, keys::Right});
    }
  }
  for (Press& p : presses) {
    if (p.What == Move::Home && p.Code == keys::End) p.What = Move::End;
  }
  // The walk starts with start on the top row, marked passed. reads[i] is the number of reads
  // taken before state i is shown, so state 0 is at read 0.
  std::vector<State> states{{start, a.Top, std::vector<bool>(items.size(), false)}};
  states[0].Passed[start] = true;
  std::vector<std::size_t> reads{0};
  // Long, so that lastItem + 1 - rows can go negative without wrapping: with 3 items and 11 rows
  // it is -8, and PgDn keeps the top where it is.
  const long rows = a.Rows();
  const long lastItem = static_cast<long>(items.size()) - 1;
  for (const Press& p : presses) {
    State s = states.back();
    // Down at the last element or Up at the first leaves the state unchanged. The highlight
    // scrolls the view only at the top and bottom rows.
    if (p.What == Move::Down && s.Current + 1 < items.size()) {
      ++s.Current;
      if (s.Row < a.Bottom) ++s.Row;
    } else if (p.What == Move::Up && s.Current > 0) {
      --s.Current;
      if (s.Row > a.Top) --s.Row;
    } else if (p.What != Move::Down && p.What != Move::Up && p.What != Move::Other) {
      // top is the index on the top row before the page move.
      const long top = static_cast<long>(s.Current) - (s.Row - a.Top);
      long current = static_cast<long>(s.Current), newTop = top;
      if (p.What == Move::PageDown) {
        // With 30 items, 10 rows and top 18, current 25: PgDn gives current 29 and newTop =
        // max(18, min(28, 20)) = 20, so the highlight is on row Top + 9.
        current = std::min(current + rows, lastItem);
        // A window's height on, unless that leaves rows empty below the end.
        newTop = std::max(top, std::min(top + rows, lastItem + 1 - rows));
      } else if (p.What == Move::PageUp) {
        current = std::max(current - rows, 0L);
        // From top 10, current 13, PgUp gives current 3 and newTop 0.
        newTop = std::max(top - rows, 0L);
      } else if (p.What == Move::Home) {
        current = newTop = 0;
      } else if (lastItem >= top + rows) {  // End, the last element out of view
        current = lastItem;
        newTop = lastItem + 1 - rows;
      } else {
        current = lastItem;
      }
      // Only a moved view is redrawn, so if the top does not change, passed rows keep their look.
      if (newTop != top) {
        // Redrawn from the new top: its rows are plain again.
        for (long i = newTop; i < newTop + rows && i <= lastItem; ++i) s.Passed[static_cast<std::size_t>(i)] = false;
      }
      s.Current = static_cast<std::size_t>(current);
      s.Row = a.Top + static_cast<int>(current - newTop);
    }
    // After every key, even an ignored one, the highlighted element counts as passed.
    s.Passed[s.Current] = true;
    states.push_back(s);
    reads.push_back(reads.back() + (p.Extended ? 2 : 1));
    if (p.Extended) {
      t.Keyboard.TypeExtended(p.Code);
    } else {
      t.Key(p.Code);
    }
  }
  // Enter expects the last highlighted index, and Esc expects none.
  const bool enter = random() % 2 == 0;
  t.Key(enter ? keys::Enter : keys::Esc);

  // before offsets the indexes past any screens taken before the picker runs.
  const std::size_t before = t.Keyboard.Screens.size();
  const std::optional<std::size_t> chosen = run();
  EXPECT_TRUE(t.ScriptDone()) << name;
  const State& last = states.back();
  EXPECT_EQ(chosen, enter ? std::optional<std::size_t>(last.Current) : std::nullopt) << name;
  for (std::size_t i = 0; i < states.size(); ++i)
    ExpectWindow(t.Keyboard.Screens[before + reads[i]], items, states[i], w, true,
                 name + " after " + std::to_string(i) + " keys");
  // After the picker returns, the grid shows the last state with no highlight.
  ExpectWindow(t.Grid, items, last, w, false, name + " at the end");
}

std::string Two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Rounds alternate between codes and subjects. A row is the key, a space, the bar and the
// description cut to 22, and the information window shows the key and a space at 38,9.
TEST(PickerWalk, CataloguePicker) {
  std::mt19937 random(3);
  for (int round = 0; round < 80; ++round) {
    EditorApp t;
    const bool codes = round % 2 == 0;
    const int count = 1 + static_cast<int>(random() % 30);
    std::vector<Item> items;
    for (int i = 0; i < count; ++i) {
      const std::string key = "K" + Two(i);
      const std::string description(static_cast<std::size_t>(random() % 40), static_cast<char>('a' + i % 26));
      if (codes) {
        t.Code(key, description);
      } else {
        t.Subject(key, description);
      }
      const std::string row = key + " │" + description.substr(0, 22);
      items.push_back({row, row, key + " "});
    }
    CatalogList& list = codes ? t.M.Codes : t.M.Subjects;
    const std::size_t start = random() % items.size();
    if (codes) {
      DrawCodeInfoWindow(t.App);
    } else {
      DrawSubjectInfoWindow(t.App);
    }
    const Window w{codes ? CodePanel : SubjectPanel, 38, 9};
    Walk(random, t, items, start, w, [&]() -> std::optional<std::size_t> {
      CatalogEntry* picked = PickCatalogEntry(t.App, EntryAt(list, start), w.Area,
                                              codes ? CatalogKind::Codes : CatalogKind::Subjects);
      if (!picked) return std::nullopt;
      for (std::size_t i = 0; i < items.size(); ++i)
        if (EntryAt(list, i) == picked) return i;
      // A picked entry that is not found in the list gives items.size(), which never equals the
      // expected index.
      return items.size();
    }, "round " + std::to_string(round));
    // Stops at the first failing round so that its failures are the ones reported.
    if (::testing::Test::HasFailure()) break;
  }
}

TEST(PickerWalk, TranscriptPickerOverVisibleRecords) {
  std::mt19937 random(5);
  for (int round = 0; round < 80; ++round) {
    EditorApp t;
    // Record i gets code i % 7 and subject i % 5, and times that rise with i.
    const int count = 1 + static_cast<int>(random() % 45);
    std::vector<TranscriptRecord*> records;
    for (int i = 0; i < count; ++i) {
      const std::string observation(static_cast<std::size_t>(random() % 40), static_cast<char>('a' + i % 26));
      records.push_back(t.Record("0000" + Two(i / 60) + Two(i % 60), "C" + Two(i % 7), "S" + Two(i % 5),
                                 observation));
    }
    std::vector<Item> items;
    std::vector<TranscriptRecord*> visible;
    const std::size_t startAt = random() % records.size();
    std::optional<std::size_t> start;
    for (std::size_t i = 0; i < records.size(); ++i) {
      TranscriptRecord* r = records[i];
      const bool hide = random() % 3 == 0;
      SetHidden(*r, hide);
      if (hide) continue;
      // start is the visible index of the first visible record at or after startAt, since the
      // picker moves on from a hidden start.
      if (!start && i >= startAt) start = visible.size();
      visible.push_back(r);
      const std::string time = r->Time().Str();
      const std::string shown = time.substr(0, 2) + ":" + time.substr(2, 2) + ":" + time.substr(4, 2) + "." +
                                time.substr(6, 2);
      // The row is the time, the first code, the first subject and the observation cut to 24, and
      // the information window shows the time at 10,4.
      const std::string row = shown + "│" + r->Pairs[0].Code.Str() + "│" + r->Pairs[0].Subject.Str() + "│" +
                              r->Observation.Str().substr(0, 24);
      items.push_back({row, row, shown});
    }
    DrawRecordInfoWindow(t.App);
    const std::string name = "round " + std::to_string(round);
    auto run = [&]() -> std::optional<std::size_t> {
      TranscriptRecord* picked = PickRecord(t.App, records[startAt], TranscriptPanel);
      if (!picked) return std::nullopt;
      for (std::size_t i = 0; i < visible.size(); ++i)
        if (visible[i] == picked) return i;
      return visible.size();
    };
    // If no record from startAt on is visible, the picker returns nothing without reading a key,
    // even if earlier records are visible.
    if (!start) {
      // Nothing visible from the start on: no key is read.
      EXPECT_EQ(run(), std::nullopt) << name;
      EXPECT_TRUE(t.Keyboard.Screens.empty()) << name;
      continue;
    }
    Walk(random, t, items, *start, {TranscriptPanel, 10, 4}, run, name);
    if (::testing::Test::HasFailure()) break;
  }
}

TEST(PickerWalk, PartitionPickerWidensTheTextOncePassed) {
  std::mt19937 random(9);
  for (int round = 0; round < 60; ++round) {
    EditorApp t;
    const int count = 1 + static_cast<int>(random() % 30);
    for (int i = 0; i < count; ++i) {
      const std::string text = Two(i) + std::string(static_cast<std::size_t>(random() % 30), 'p');
      const std::string label = std::string(static_cast<std::size_t>(random() % 30), 'e');
      InsertPartition(t.M, t.M.Partitions, text, label, MemoryCheck::None);
    }
    std::vector<Item> items;
    // The items follow the list's own order through First and Next. The plain row cuts the text to
    // 22 cells, the passed row to 23, and the information window shows up to 25.
    for (PartitionEntry* e = First(t.M.Partitions); e; e = Next(e)) {
      const std::string label = e->Label.substr(0, 22);
      items.push_back({Pad(e->Text().substr(0, 22), 23) + "│" + label,
                       Pad(e->Text().substr(0, 23), 23) + "│" + label, e->Text().substr(0, 25)});
    }
    const std::size_t start = random() % items.size();
    PartitionEntry* startEntry = First(t.M.Partitions);
    // Walks start steps along the list to reach the entry the picker starts from.
    for (std::size_t i = 0; i < start; ++i) startEntry = Next(startEntry);
    DrawPartitionInfoWindow(t.App);
    Walk(random, t, items, start, {TranscriptPanel, 4, 8}, [&]() -> std::optional<std::size_t> {
      PartitionEntry* picked = PickPartition(t.App, startEntry, TranscriptPanel);
      if (!picked) return std::nullopt;
      std::size_t i = 0;
      for (PartitionEntry* e = First(t.M.Partitions); e && e != picked; e = Next(e)) ++i;
      return i;
    }, "round " + std::to_string(round));
    if (::testing::Test::HasFailure()) break;
  }
}

TEST(PickerWalk, DialogListFromItsHead) {
  std::mt19937 random(13);
  for (int round = 0; round < 60; ++round) {
    EditorApp t;
    const bool files = round % 2 == 0;
    // The file list has 10 rows and the other list 5, each 17 cells wide with no information
    // window. A plain name is cut to 16 cells and a passed one to 17.
    const Window w{files ? PanelArea{23, 11, 39, 20} : PanelArea{23, 11, 39, 15}};
    const int count = 1 + static_cast<int>(random() % 30);
    std::vector<std::string> names;
    std::vector<Item> items;
    for (int i = 0; i < count; ++i) {
      names.push_back("n" + Two(i) + std::string(static_cast<std::size_t>(random() % 25), 'x'));
      items.push_back({names.back().substr(0, 16), names.back().substr(0, 17), ""});
    }
    Walk(random, t, items, 0, w, [&]() -> std::optional<std::size_t> {
      // The dialog picker always starts at index 0 and returns the chosen index directly.
      const ListPick pick = PickFromList(t.App, names, w.Area.Left, w.Area.Top, w.Area.Right, w.Area.Bottom);
      return pick.Chosen;
    }, "round " + std::to_string(round));
    if (::testing::Test::HasFailure()) break;
  }
}

}  // namespace
}  // namespace valdo
