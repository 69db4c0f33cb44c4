#pragma once
// Turns the bytes a terminal sends into the program's key codes: an ordinary
// key gives its code page 437 character, an extended key gives 0 and then its
// second code (platform/Keys.h). Does no I/O: bytes and the time they arrived
// are fed in, so the lone-Esc rule is tested without waiting.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace valdo {

class KeyDecoder {
 public:
  // An Esc byte followed by nothing for this long is the Esc key, not the
  // start of an escape sequence.
  static constexpr std::int64_t EscDelayMs = 25;

  // Bytes read from the terminal at time nowMs (milliseconds, any origin).
  void Feed(std::string_view bytes, std::int64_t nowMs);
  // Resolves an unfinished sequence once EscDelayMs has passed since its last
  // byte: a lone Esc becomes the Esc key, anything else is dropped.
  void Expire(std::int64_t nowMs);
  // How long to wait for more bytes before calling Expire; nothing when no
  // sequence is unfinished.
  std::optional<std::int64_t> WaitLimit(std::int64_t nowMs) const;

  bool HasKey() const { return !Keys.empty(); }
  // The key TakeKey would give, left in place (HasKey first).
  int NextKey() const { return Keys.front(); }
  // The next code; the caller checks HasKey first.
  int TakeKey();

  // The terminal's answer to the device-attributes query (ESC [ ? 62 ; 4 c
  // gives 62 and 4), once it has come; it is never taken as keys.
  const std::optional<std::vector<int>>& DeviceAttributes() const { return Attributes; }

 private:
  // Decodes one key at the front of Pending; returns the bytes used, or 0
  // when the sequence is unfinished (and `expired` is false).
  std::size_t DecodeOne(bool expired);
  std::size_t DecodeCsi(bool expired);
  std::size_t DecodeSs3(bool expired);
  std::size_t DecodeUtf8(bool expired);
  void Drain(bool expired);
  void PushExtended(int second);

  std::string Pending;
  std::int64_t LastByteMs = 0;
  std::deque<int> Keys;
  std::optional<std::vector<int>> Attributes;
};

}  // namespace valdo
