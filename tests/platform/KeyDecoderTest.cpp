/*
 * Tests KeyDecoder, which turns terminal input bytes into the program's key codes: text as code
 * page 437 bytes, control keys as their codes, and extended keys as 0 followed by a second code.
 * Bytes go in through Feed with a time in milliseconds. A lone Esc or a partial sequence waits
 * until EscDelayMs has passed since the last byte; Expire settles it, and WaitLimit reports the
 * time left. HasKey and TakeKey then drain the codes in order. Unknown sequences and characters
 * with no code page 437 form are dropped, and a device attributes answer is stored instead of
 * becoming keys.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/KeyDecoder.h"
#include "platform/Keys.h"

namespace valdo {

namespace {

// Drains every decoded code in order.
std::vector<int> TakeAll(KeyDecoder& d) {
  std::vector<int> codes;
  while (d.HasKey()) codes.push_back(d.TakeKey());
  return codes;
}

// Feeds the bytes at once, then lets the Esc delay pass.
std::vector<int> Decode(const std::string& bytes) {
  // A single feed at time 1000, then expiry exactly EscDelayMs later, so a trailing Esc or an
  // unfinished sequence is settled.
  KeyDecoder d;
  d.Feed(bytes, 1000);
  d.Expire(1000 + KeyDecoder::EscDelayMs);
  return TakeAll(d);
}

// Builds the two-code form of an extended key: 0 and then the key's code.
std::vector<int> Ext(int second) { return {0, second}; }

}  // namespace

TEST(KeyDecoder, SequencesAndKeys) {
  struct Case {
    const char* Name;
    std::string Bytes;
    std::vector<int> Codes;
  };
  // Modifier parameters are ignored, so ctrl+up gives up and shift+F1 gives F1. Enter comes from
  // CR, LF or the keypad, and backspace from 127 or 8. NUL is dropped. A control-byte glyph typed
  // as UTF-8 is dropped, while a box glyph becomes its byte.
  const std::vector<Case> cases = {
      {"up csi", "\x1b[A", Ext(72)},
      {"down csi", "\x1b[B", Ext(80)},
      {"right csi", "\x1b[C", Ext(77)},
      {"left csi", "\x1b[D", Ext(75)},
      {"up ss3", "\x1bOA", Ext(72)},
      {"left ss3", "\x1bOD", Ext(75)},
      {"ctrl+up", "\x1b[1;5A", Ext(72)},
      {"home csi H", "\x1b[H", Ext(71)},
      {"end csi F", "\x1b[F", Ext(79)},
      {"home ss3", "\x1bOH", Ext(71)},
      {"end ss3", "\x1bOF", Ext(79)},
      {"home 1~", "\x1b[1~", Ext(71)},
      {"end 4~", "\x1b[4~", Ext(79)},
      {"home 7~", "\x1b[7~", Ext(71)},
      {"end 8~", "\x1b[8~", Ext(79)},
      {"ins", "\x1b[2~", Ext(82)},
      {"del", "\x1b[3~", Ext(83)},
      {"pgup", "\x1b[5~", Ext(73)},
      {"pgdn", "\x1b[6~", Ext(81)},
      {"f1 ss3", "\x1bOP", Ext(59)},
      {"f2 ss3", "\x1bOQ", Ext(60)},
      {"f3 ss3", "\x1bOR", Ext(61)},
      {"f4 ss3", "\x1bOS", Ext(62)},
      {"f1 csi 11~", "\x1b[11~", Ext(59)},
      {"f4 csi 14~", "\x1b[14~", Ext(62)},
      {"f5", "\x1b[15~", Ext(63)},
      {"f6", "\x1b[17~", Ext(64)},
      {"f7", "\x1b[18~", Ext(65)},
      {"f8", "\x1b[19~", Ext(66)},
      {"f9", "\x1b[20~", Ext(67)},
      {"f10", "\x1b[21~", Ext(68)},
      {"f1 linux console", "\x1b[[A", Ext(59)},
      {"f5 linux console", "\x1b[[E", Ext(63)},
      {"shift+f1 csi", "\x1b[1;2P", Ext(59)},
      {"shift+tab", "\x1b[Z", Ext(15)},
      {"alt+p", "\x1bp", Ext(25)},
      {"alt+P", "\x1bP", Ext(25)},
      {"alt+q", "\x1bq", Ext(16)},
      {"alt+a", "\x1b" "a", Ext(30)},
      {"alt+l", "\x1bl", Ext(38)},
      {"alt+z", "\x1bz", Ext(44)},
      {"alt+m", "\x1bm", Ext(50)},
      {"alt+f", "\x1b" "f", Ext(33)},
      {"alt+o alone", "\x1bO", Ext(24)},
      {"lone esc", "\x1b", {27}},
      {"two escs", "\x1b\x1b", {27, 27}},
      {"esc then arrow", "\x1b\x1b[A", {27, 0, 72}},
      {"enter cr", "\r", {13}},
      {"enter lf", "\n", {13}},
      {"keypad enter", "\x1bOM", {13}},
      {"keypad digits", "\x1bOq\x1bOk", {'1', '+'}},
      {"tab", "\t", {9}},
      {"backspace 127", "\x7f", {8}},
      {"backspace 8", "\x08", {8}},
      {"ctrl+a", "\x01", {1}},
      {"ctrl+y", "\x19", {25}},
      {"ctrl+z", "\x1a", {26}},
      {"ctrl+space dropped", std::string("a\0b", 3), {'a', 'b'}},
      {"ascii text", "Hola 1!", {'H', 'o', 'l', 'a', ' ', '1', '!'}},
      {"accented text", "añó¿", {'a', 0xA4, 0xA2, 0xA8}},
      {"euro ignored", "a€b", {'a', 'b'}},
      {"emoji ignored", "a😀b", {'a', 'b'}},
      {"control glyph ignored", "a►♪b", {'a', 'b'}},
      {"box glyph typed", "▒", {177}},
      {"stray continuation byte", "a\x80" "b", {'a', 'b'}},
      {"broken utf-8", "\xC3(", {'('}},
      {"unknown tilde swallowed", "\x1b[99~x", {'x'}},
      {"f12 swallowed", "\x1b[24~x", {'x'}},
      {"private report swallowed", "\x1b[?1;2cx", {'x'}},
      {"intermediate swallowed", "\x1b[2 qx", {'x'}},
      {"paste markers swallowed", "\x1b[200~ab\x1b[201~", {'a', 'b'}},
      {"alt+digit swallowed", "\x1b" "1x", {'x'}},
      {"unfinished csi dropped", "\x1b[1;", {}},
      {"csi broken by esc", "\x1b[1\x1b[B", Ext(80)},
      {"several keys", "\x1b[Ax\x1bOP\r", {0, 72, 'x', 0, 59, 13}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Decode(c.Bytes), c.Codes) << c.Name;
  }
}

TEST(KeyDecoder, LoneEscWaitsForTheDelay) {
  KeyDecoder d;
  d.Feed("\x1b", 100);
  EXPECT_FALSE(d.HasKey());
  EXPECT_EQ(d.WaitLimit(100), KeyDecoder::EscDelayMs);
  // One millisecond short of the delay, the Esc is still pending.
  d.Expire(100 + KeyDecoder::EscDelayMs - 1);
  EXPECT_FALSE(d.HasKey());
  // 20 ms after the Esc, 5 ms are left, which puts the delay at 25 ms.
  EXPECT_EQ(d.WaitLimit(120), 5);
  d.Expire(100 + KeyDecoder::EscDelayMs);
  EXPECT_EQ(TakeAll(d), std::vector<int>{27});
  // Once nothing is pending, there is no limit to report.
  EXPECT_FALSE(d.WaitLimit(200));
}

// Every byte arrives within the delay of the one before it, so the pieces join. A two-byte UTF-8
// letter split across two reads also becomes a single key.
TEST(KeyDecoder, SequenceSplitAcrossReadsWithinTheDelay) {
  KeyDecoder d;
  d.Feed("\x1b", 100);
  d.Feed("[", 110);
  d.Feed("1", 130);  // the delay counts from the last byte
  d.Feed("5~", 150);
  EXPECT_EQ(TakeAll(d), Ext(63));

  d.Feed("\xC3", 200);
  EXPECT_FALSE(d.HasKey());
  d.Feed("\xB1", 210);
  EXPECT_EQ(TakeAll(d), std::vector<int>{0xA4});
}

TEST(KeyDecoder, LateByteAfterEscIsAKeyOfItsOwn) {
  KeyDecoder d;
  d.Feed("\x1b", 100);
  // A byte that arrives exactly at the end of the delay counts as late.
  d.Feed("p", 100 + KeyDecoder::EscDelayMs);  // too late to be Alt+P
  EXPECT_EQ(TakeAll(d), (std::vector<int>{27, 'p'}));

  d.Feed("\x1b[", 300);
  d.Feed("A", 400);  // the unfinished sequence was dropped first
  EXPECT_EQ(TakeAll(d), std::vector<int>{'A'});
}

// Partial UTF-8 sets a wait limit like Esc does, and when the delay runs out it yields no key at
// all.
TEST(KeyDecoder, UnfinishedUtf8IsDroppedAfterTheDelay) {
  KeyDecoder d;
  d.Feed("\xE2\x96", 100);
  EXPECT_TRUE(d.WaitLimit(100));
  d.Expire(200);
  EXPECT_FALSE(d.HasKey());
  EXPECT_FALSE(d.WaitLimit(200));
}

}  // namespace valdo

namespace valdo {

// Random mixes of sequences, text and junk give the same keys whether they
// arrive at once or cut anywhere (within the Esc delay), and an extended key
// is always 0 followed by a second code the program knows.
TEST(KeyDecoder, ChunkingNeverChangesTheKeys) {
  // The pieces mix whole sequences, sequence openings, UTF-8, lone continuation bytes and junk.
  // Random bytes are also added between them.
  const std::vector<std::string> pieces = {
      "\x1b[A", "\x1b[1;5C", "\x1bOP", "\x1b[15~", "\x1b[Z", "\x1bp", "\x1b", "\x1b[", "\x1bO", "\x1b[[B", "ñ",
      "€", "▒", "a", "\r", "\n", "\x7f", std::string(1, '\0'), "\xC3", "\xE2\x96", "\x80", "\xFF", "\x1b[200~",
      "\x1b[?25h", ";", "~",
  };
  // Every second code that an extended key may carry.
  const std::vector<int> known = {15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 30, 31, 32, 33, 34, 35, 36, 37, 38,
                                  44, 45, 46, 47, 48, 49, 50, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 71, 72, 73,
                                  75, 77, 79, 80, 81, 82, 83};
  // A fixed linear congruential generator keeps all 2000 rounds the same on every run.
  unsigned seed = 12345;
  auto next = [&seed](unsigned bound) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % bound;
  };
  for (int round = 0; round < 2000; ++round) {
    std::string input;
    for (int n = 1 + static_cast<int>(next(12)); n > 0; --n) {
      input += next(4) == 0 ? std::string(1, static_cast<char>(next(256))) : pieces[next(pieces.size())];
    }
    const std::vector<int> whole = Decode(input);

    KeyDecoder d;
    std::int64_t now = 1000;
    // Pieces of 1 to 4 bytes arrive less than EscDelayMs apart, so nothing pending expires between
    // them.
    for (std::size_t at = 0; at < input.size();) {
      std::size_t length = 1 + next(4);
      d.Feed(std::string_view(input).substr(at, length), now);
      at += length;
      now += next(static_cast<unsigned>(KeyDecoder::EscDelayMs));
    }
    d.Expire(now + KeyDecoder::EscDelayMs);
    EXPECT_EQ(TakeAll(d), whole) << "round " << round;

    // Every code must fit in a byte, and each 0 must be followed by a known second code, which is
    // then skipped.
    for (std::size_t i = 0; i < whole.size(); ++i) {
      ASSERT_TRUE(whole[i] >= 0 && whole[i] <= 255) << "round " << round;
      if (whole[i] == 0) {
        ASSERT_LT(i + 1, whole.size()) << "round " << round;
        EXPECT_NE(std::find(known.begin(), known.end(), whole[i + 1]), known.end()) << "round " << round;
        ++i;
      }
    }
  }
}

// There are no attributes until an answer arrives. The answer, split across two reads between
// typed keys, yields its numbers and no keys, and the keys on either side still come through.
TEST(KeyDecoder, DeviceAttributesAnswerIsNoKey) {
  KeyDecoder d;
  EXPECT_FALSE(d.DeviceAttributes());
  // Typed keys around the answer, which comes in two reads.
  d.Feed("a\x1b[?62;4", 1000);
  d.Feed(";22cb", 1001);
  d.Expire(1000 + KeyDecoder::EscDelayMs + 1);
  EXPECT_EQ(TakeAll(d), (std::vector<int>{'a', 'b'}));
  ASSERT_TRUE(d.DeviceAttributes());
  EXPECT_EQ(*d.DeviceAttributes(), (std::vector<int>{62, 4, 22}));
  KeyDecoder plain;
  plain.Feed("\x1b[?1;2c", 1000);
  EXPECT_FALSE(plain.HasKey());
  EXPECT_EQ(*plain.DeviceAttributes(), (std::vector<int>{1, 2}));
}

}  // namespace valdo
