#include "platform/KeyDecoder.h"

#include "platform/CodePage.h"
#include "platform/Keys.h"

namespace valdo {

namespace {

constexpr char EscByte = '\x1b';

// Scan codes of Alt+letter, indexed by letter.
constexpr int AltScanCodes[26] = {
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,  // A-M
    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44,  // N-Z
};

bool IsLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

int LetterIndex(unsigned char c) { return c >= 'a' ? c - 'a' : c - 'A'; }

// Second code of ESC [ n ~, or 0 for numbers the program has no key for.
int TildeKey(int n) {
  switch (n) {
    case 1: case 7: return keys::Home;
    case 2: return keys::Ins;
    case 3: return keys::Del;
    case 4: case 8: return keys::End;
    case 5: return keys::PgUp;
    case 6: return keys::PgDn;
    case 11: case 12: case 13: case 14: case 15: return keys::F1 + (n - 11);
    case 17: case 18: case 19: case 20: case 21: return keys::F1 + 5 + (n - 17);
    default: return 0;
  }
}

// Second code of the final letter shared by CSI and SS3 forms, or 0.
int LetterKey(char final) {
  switch (final) {
    case 'A': return keys::Up;
    case 'B': return keys::Down;
    case 'C': return keys::Right;
    case 'D': return keys::Left;
    case 'H': return keys::Home;
    case 'F': return keys::End;
    case 'P': return keys::F1;
    case 'Q': return keys::F1 + 1;
    case 'R': return keys::F1 + 2;
    case 'S': return keys::F1 + 3;
    default: return 0;
  }
}

std::vector<int> NumbersOf(std::string_view params) {
  std::vector<int> numbers{0};
  for (char c : params) {
    if (c == ';') {
      numbers.push_back(0);
    } else if (c >= '0' && c <= '9' && numbers.back() < 100000) {
      numbers.back() = numbers.back() * 10 + (c - '0');
    }
  }
  return numbers;
}

}  // namespace

void KeyDecoder::Feed(std::string_view bytes, std::int64_t nowMs) {
  Expire(nowMs);
  if (bytes.empty()) return;
  Pending.append(bytes);
  LastByteMs = nowMs;
  Drain(false);
}

void KeyDecoder::Expire(std::int64_t nowMs) {
  if (!Pending.empty() && nowMs - LastByteMs >= EscDelayMs) Drain(true);
}

std::optional<std::int64_t> KeyDecoder::WaitLimit(std::int64_t nowMs) const {
  if (Pending.empty()) return std::nullopt;
  std::int64_t left = LastByteMs + EscDelayMs - nowMs;
  return left > 0 ? left : 0;
}

int KeyDecoder::TakeKey() {
  int k = Keys.front();
  Keys.pop_front();
  return k;
}

void KeyDecoder::PushExtended(int second) {
  Keys.push_back(keys::Extended);
  Keys.push_back(second);
}

void KeyDecoder::Drain(bool expired) {
  while (!Pending.empty()) {
    std::size_t used = DecodeOne(expired);
    if (used == 0) return;
    Pending.erase(0, used);
  }
}

std::size_t KeyDecoder::DecodeOne(bool expired) {
  auto b = static_cast<unsigned char>(Pending[0]);
  if (b == EscByte) {
    if (Pending.size() == 1) {
      if (!expired) return 0;
      Keys.push_back(keys::Esc);
      return 1;
    }
    auto next = static_cast<unsigned char>(Pending[1]);
    if (next == '[') return DecodeCsi(expired);
    if (next == 'O') return DecodeSs3(expired);
    if (next == EscByte) {
      Keys.push_back(keys::Esc);
      return 1;
    }
    if (IsLetter(next)) {
      PushExtended(AltScanCodes[LetterIndex(next)]);
      return 2;
    }
    // Alt with anything else has no key; a following non-ASCII character is
    // still read as typed text.
    return next >= 0x80 ? 1 : 2;
  }
  if (b >= 0x80) return DecodeUtf8(expired);
  if (b == 0) return 1;  // Ctrl+Space would read as an extended-key prefix
  if (b == 127) {
    Keys.push_back(keys::Backspace);
  } else if (b == '\n') {
    Keys.push_back(keys::Enter);
  } else {
    Keys.push_back(b);
  }
  return 1;
}

std::size_t KeyDecoder::DecodeCsi(bool expired) {
  const std::size_t size = Pending.size();
  if (size == 2) return expired ? size : 0;
  // Linux console: ESC [ [ A .. E are F1 .. F5.
  if (Pending[2] == '[') {
    if (size == 3) return expired ? size : 0;
    char f = Pending[3];
    if (f >= 'A' && f <= 'E') PushExtended(keys::F1 + (f - 'A'));
    return 4;
  }
  std::size_t i = 2;
  while (i < size && Pending[i] >= 0x30 && Pending[i] <= 0x3F) ++i;
  const std::size_t paramsEnd = i;
  while (i < size && Pending[i] >= 0x20 && Pending[i] <= 0x2F) ++i;
  if (i == size) return expired ? size : 0;
  const char final = Pending[i];
  if (final < 0x40 || final > 0x7E) return i;  // broken sequence: drop what came before
  const std::size_t used = i + 1;
  if (paramsEnd != i) return used;  // intermediate bytes: no key of ours

  const std::string_view params(Pending.data() + 2, paramsEnd - 2);
  if (final == 'c' && params.starts_with('?')) {
    Attributes = NumbersOf(params.substr(1));
    return used;
  }
  int first = 0;
  std::size_t p = 0;
  while (p < params.size() && params[p] >= '0' && params[p] <= '9') {
    if (first < 1000) first = first * 10 + (params[p] - '0');
    ++p;
  }
  if (p < params.size() && params[p] != ';') return used;  // private forms, e.g. reports

  int second = 0;
  if (final == '~') {
    second = TildeKey(first);
  } else if (final == 'Z') {
    second = keys::ShiftTab;
  } else {
    second = LetterKey(final);
  }
  if (second != 0) PushExtended(second);
  return used;
}

std::size_t KeyDecoder::DecodeSs3(bool expired) {
  const std::size_t size = Pending.size();
  if (size == 2) {
    if (!expired) return 0;
    PushExtended(AltScanCodes['O' - 'A']);  // it was Alt+O after all
    return 2;
  }
  std::size_t i = 2;
  while (i < size && ((Pending[i] >= '0' && Pending[i] <= '9') || Pending[i] == ';')) ++i;
  if (i == size) return expired ? size : 0;
  const char final = Pending[i];
  // Keypad in application mode.
  static constexpr std::string_view KeypadFinals = "pqrstuvwxyjkmno";
  static constexpr std::string_view KeypadChars = "0123456789*+-./";
  if (final == 'M') {
    Keys.push_back(keys::Enter);
  } else if (auto k = KeypadFinals.find(final); k != std::string_view::npos) {
    Keys.push_back(static_cast<unsigned char>(KeypadChars[k]));
  } else if (int second = LetterKey(final)) {
    PushExtended(second);
  }
  return i + 1;
}

std::size_t KeyDecoder::DecodeUtf8(bool expired) {
  const auto lead = static_cast<unsigned char>(Pending[0]);
  const std::size_t length = (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
  if (length == 0) return 1;
  std::size_t have = 1;
  while (have < length && have < Pending.size()) {
    if ((static_cast<unsigned char>(Pending[have]) & 0xC0) != 0x80) return have;  // cut short: drop it
    ++have;
  }
  if (have < length) return expired ? have : 0;
  // One whole character: let the shared converter judge it.
  const std::string cp = Cp437FromUtf8(std::string_view(Pending.data(), length));
  if (!cp.empty()) {
    auto c = static_cast<unsigned char>(cp[0]);
    // A pasted glyph of a control byte (a right-pointing triangle for 16)
    // must not act as a control key.
    if (c >= 0x80) Keys.push_back(c);
  }
  return length;
}

}  // namespace valdo
