#pragma once
// Rows of the menu table found as the user finds them: by the pull-down and
// the text shown, spaces around it ignored.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/MenuTable.h"

namespace valdo::test {

inline std::string_view TrimmedText(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

inline std::size_t RowNamed(const MenuTable& table, const MenuId& menu, std::string_view text) {
  for (std::size_t row = 0; row < table.size(); ++row)
    if (table[row].Menu == menu && TrimmedText(table[row].Text) == text) return row;
  throw std::invalid_argument("no menu row " + std::string(text));
}

inline std::size_t RowNamed(const MenuId& menu, std::string_view text) { return RowNamed(Menus(), menu, text); }

}  // namespace valdo::test
