/*
 * Decides whether bytes are well-formed UTF-8 and turns UTF-8 into code page 437. DecodeUtf8
 * checks one sequence at a time. Utf8Scan uses it on the pieces of a file, holding a sequence cut
 * off at a piece's end in Carry until the next Feed completes it. The converter copies ASCII runs
 * found by AsciiPrefix unchanged and maps each decoded character through Cp437OfUnicode.
 */
#include "platform/Utf8Text.h"

#include <cstdint>
#include <cstring>
#include <optional>

#include "platform/CodePage.h"

namespace valdo {

namespace {

// The length a lead byte announces, 0 for a byte that cannot lead.
std::size_t AnnouncedLength(unsigned char lead) {
  // Leads 0xC0 and 0xC1 get 0 because every two-byte form they begin is overlong, so DecodeUtf8
  // never has to test two-byte sequences for that.
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// How many bytes at the start are ASCII, looked at eight at a time.
std::size_t AsciiPrefix(std::string_view bytes) {
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes.data() + i, 8);
    // Any set top bit in the word stops the fast loop; the byte loop below then finds which byte
    // it was, and it also covers a tail shorter than eight.
    if (word & 0x8080808080808080ull) break;
  }
  while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) < 0x80) ++i;
  return i;
}

}  // namespace

std::size_t DecodeUtf8(std::string_view bytes, char32_t& character) {
  if (bytes.empty()) return 0;
  const auto lead = static_cast<unsigned char>(bytes[0]);
  const std::size_t length = AnnouncedLength(lead);
  if (length == 0 || length > bytes.size()) return 0;
  // The lead keeps 7 minus length payload bits: for C3 A9, 0xC3 & 0x1F = 3, then (3 << 6) | 0x29 =
  // 0xE9.
  char32_t code = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(bytes[k]);
    if ((next & 0xC0) != 0x80) return 0;
    code = (code << 6) | (next & 0x3F);
  }
  // Overlong forms, surrogates and codes past U+10FFFF are not UTF-8.
  if ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000) || (code >= 0xD800 && code <= 0xDFFF) ||
      code > 0x10FFFF) {
    return 0;
  }
  character = code;
  return length;
}

void Utf8Scan::Feed(std::string_view bytes) {
  if (Broken) return;
  // Finish a sequence cut at the end of the previous piece.
  while (CarryLength > 0 && !bytes.empty()) {
    const auto next = static_cast<unsigned char>(bytes.front());
    bytes.remove_prefix(1);
    if ((next & 0xC0) != 0x80 || CarryLength >= sizeof(Carry)) {
      Broken = true;
      return;
    }
    Carry[CarryLength++] = static_cast<char>(next);
    // Carry[0] is a lead that AnnouncedLength accepted, so the sequence is complete at that
    // length; the full decode then rejects overlong, surrogate and too-large codes that the
    // continuation-bit test lets through.
    if (CarryLength == AnnouncedLength(static_cast<unsigned char>(Carry[0]))) {
      char32_t character;
      if (DecodeUtf8(std::string_view(Carry, CarryLength), character) != CarryLength) {
        Broken = true;
        return;
      }
      SawMultibyte = true;
      CarryLength = 0;
    }
  }
  std::size_t i = 0;
  while (i < bytes.size()) {
    i += AsciiPrefix(bytes.substr(i));
    if (i == bytes.size()) break;
    char32_t character;
    const std::size_t length = DecodeUtf8(bytes.substr(i), character);
    if (length == 0) {
      const std::size_t announced = AnnouncedLength(static_cast<unsigned char>(bytes[i]));
      const std::size_t left = bytes.size() - i;
      // A sequence that may go on in the next piece waits there.
      if (announced > left) {
        bool prefixFits = true;
        for (std::size_t k = 1; k < left; ++k) {
          if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) prefixFits = false;
        }
        if (prefixFits) {
          std::memcpy(Carry, bytes.data() + i, left);
          CarryLength = left;
          return;
        }
      }
      Broken = true;
      return;
    }
    SawMultibyte = true;
    i += length;
  }
}

std::size_t Utf8CompleteLength(std::string_view bytes) {
  // For "ab" E2 82, back 1 is a continuation byte and the lead E2 at back 2 announces 3, so 2 is
  // returned; three trailing continuation bytes, or a byte that cannot lead, keep the whole
  // length.
  for (std::size_t back = 1; back <= 3 && back <= bytes.size(); ++back) {
    const auto c = static_cast<unsigned char>(bytes[bytes.size() - back]);
    if ((c & 0xC0) == 0x80) continue;
    const std::size_t announced = AnnouncedLength(c);
    return announced > back ? bytes.size() - back : bytes.size();
  }
  return bytes.size();
}

bool IsUtf8BeyondAscii(std::string_view bytes) {
  Utf8Scan scan;
  scan.Feed(bytes);
  return scan.Valid() && scan.Multibyte();
}

std::string Cp437FromUtf8Counting(std::string_view utf8, std::size_t& replaced) {
  std::string out;
  out.reserve(utf8.size());
  AppendCp437FromUtf8(out, utf8, replaced);
  return out;
}

void AppendCp437FromUtf8(std::string& out, std::string_view utf8, std::size_t& replaced) {
  std::size_t i = 0;
  while (i < utf8.size()) {
    const std::size_t ascii = AsciiPrefix(utf8.substr(i));
    out.append(utf8.substr(i, ascii));
    i += ascii;
    if (i == utf8.size()) break;
    char32_t character = 0;
    std::size_t length = DecodeUtf8(utf8.substr(i), character);
    std::optional<unsigned char> byte;
    // A byte that starts no well-formed sequence is consumed alone, so conversion resumes at the
    // next byte and each such byte adds one '?'.
    if (length == 0) {
      length = 1;
    } else {
      byte = Cp437OfUnicode(character);
    }
    if (byte) {
      out.push_back(static_cast<char>(*byte));
    } else {
      out.push_back('?');
      ++replaced;
    }
    i += length;
  }
}

}  // namespace valdo
