#pragma once
// A text of at most Capacity bytes kept inside the value: key cells and time
// stamps are short, and a study of a million records cannot afford a heap
// string for each of them. A longer text is cut silently to the limit.
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace valdo {

template <std::size_t Capacity>
class BoundedText {
  static_assert(Capacity < 256);

 public:
  constexpr BoundedText() = default;
  constexpr BoundedText(std::string_view text) { Assign(text); }
  constexpr BoundedText(const char* text) : BoundedText(std::string_view(text)) {}
  BoundedText(const std::string& text) : BoundedText(std::string_view(text)) {}

  static constexpr std::size_t capacity() { return Capacity; }
  constexpr std::size_t size() const { return Length; }
  constexpr bool empty() const { return Length == 0; }
  constexpr const char* data() const { return Bytes.data(); }
  constexpr const char* begin() const { return Bytes.data(); }
  constexpr const char* end() const { return Bytes.data() + Length; }
  constexpr char operator[](std::size_t i) const { return Bytes[i]; }

  constexpr std::string_view View() const { return {Bytes.data(), Length}; }
  constexpr operator std::string_view() const { return View(); }
  std::string Str() const { return std::string(View()); }

  friend constexpr bool operator==(const BoundedText& a, const BoundedText& b) {
    return a.View() == b.View();
  }
  friend constexpr bool operator==(const BoundedText& a, std::string_view b) { return a.View() == b; }
  friend constexpr bool operator==(const BoundedText& a, const char* b) {
    return a.View() == std::string_view(b);
  }
  friend bool operator==(const BoundedText& a, const std::string& b) { return a.View() == b; }
  // Byte order (unsigned), as text comparison everywhere in the program.
  friend constexpr std::strong_ordering operator<=>(const BoundedText& a, const BoundedText& b) {
    return a.View() <=> b.View();
  }
  friend constexpr std::strong_ordering operator<=>(const BoundedText& a, std::string_view b) {
    return a.View() <=> b;
  }
  friend constexpr std::strong_ordering operator<=>(const BoundedText& a, const char* b) {
    return a.View() <=> std::string_view(b);
  }
  friend std::strong_ordering operator<=>(const BoundedText& a, const std::string& b) {
    return a.View() <=> std::string_view(b);
  }

 private:
  constexpr void Assign(std::string_view text) {
    Length = static_cast<std::uint8_t>(text.size() < Capacity ? text.size() : Capacity);
    for (std::size_t i = 0; i < Length; ++i) Bytes[i] = text[i];
  }

  std::array<char, Capacity> Bytes{};
  std::uint8_t Length = 0;
};

}  // namespace valdo
