/*
 * Splits CSV or TSV text into rows of fields. WithoutByteOrderMark and SeparatorOf prepare the
 * text. Each call to DelimitedReader::Next then carries on from Position, fills the caller's
 * vector with one row and counts lines as it goes, so RowLine can tell where that row began.
 */
#include "importer/DelimitedText.h"

#include "importer/ImportError.h"

namespace valdo {

std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view Mark = "\xEF\xBB\xBF";
  if (text.substr(0, Mark.size()) == Mark) text.remove_prefix(Mark.size());
  return text;
}

// Only the first line decides. A text without any LF is looked at whole.
char SeparatorOf(std::string_view text) {
  const std::string_view first = text.substr(0, text.find('\n'));
  return first.find('\t') != std::string_view::npos ? '\t' : ',';
}

bool DelimitedReader::Next(std::vector<std::string>& fields) {
  // Blank lines between rows hold nothing.
  while (Position < Text.size() && (Text[Position] == '\n' || (Text[Position] == '\r' && Position + 1 < Text.size() &&
                                                                Text[Position + 1] == '\n'))) {
    // A CR counts as part of a blank line only when an LF follows it, and then both bytes go with
    // one line counted. A lone CR starts a row.
    Position += Text[Position] == '\r' ? 2 : 1;
    ++Line;
  }
  if (Position >= Text.size()) {
    fields.clear();
    return false;
  }
  StartLine = Line;
  // The strings of the previous row are written over, so that their memory
  // serves again.
  std::size_t count = 0;
  while (true) {
    // The vector grows only when a row has more fields than any row before it. Fields left over
    // from a longer row are cut by the resize at the row's end.
    if (count == fields.size()) fields.emplace_back();
    std::string& field = fields[count++];
    if (Position < Text.size() && Text[Position] == '"') {
      field.clear();
      const std::size_t openedOn = Line;
      ++Position;
      while (true) {
        const std::size_t quote = Text.find('"', Position);
        // The fault cites the line on which the quote opened, not the line where the text ran out.
        if (quote == std::string_view::npos) throw ImportError{openedOn, "comillas sin cerrar"};
        const std::string_view piece = Text.substr(Position, quote - Position);
        for (char c : piece) {
          if (c == '\n') ++Line;
        }
        field.append(piece);
        Position = quote + 1;
        // A doubled quote keeps one quote and scanning goes on, so "a""b" gives a"b.
        if (Position < Text.size() && Text[Position] == '"') {
          field.push_back('"');
          ++Position;
        } else {
          break;
        }
      }
      const bool atEnd = Position >= Text.size() || Text[Position] == Separator || Text[Position] == '\n' ||
                         (Text[Position] == '\r' && (Position + 1 == Text.size() || Text[Position + 1] == '\n'));
      if (!atEnd) throw ImportError{Line, "texto tras las comillas que cierran un campo"};
      if (Position < Text.size() && Text[Position] == '\r') ++Position;
    } else {
      std::size_t end = Position;
      while (end < Text.size() && Text[end] != Separator && Text[end] != '\n') ++end;
      std::size_t stop = end;
      // A CR is dropped only when an LF or the end of text follows it. So ab CR LF gives ab, while
      // a CR in the middle of a field stays.
      if (stop > Position && Text[stop - 1] == '\r' && (stop == Text.size() || Text[stop] == '\n')) --stop;
      field.assign(Text.substr(Position, stop - Position));
      Position = end;
    }
    // A text that ends in a separator, such as a followed by a comma, yields a last empty field,
    // because the loop goes round once more with Position at the end.
    if (Position >= Text.size() || Text[Position] == '\n') {
      if (Position < Text.size()) {
        ++Position;
        ++Line;
      }
      fields.resize(count);
      return true;
    }
    ++Position;  // the separator
  }
}

}  // namespace valdo
