/*
 * Holds a record's observation text, placing texts of up to 48 characters in the union's inline
 * array and longer ones, cut to 231, in a heap block of exactly their length. Length alone decides
 * which union member is live, so Assign, Release and Take change Length and Storage together.
 * Copies copy the characters; moves hand over the raw union bytes and zero the source's Length, so
 * a heap block has one owner. Every reader, conversion and comparison goes through View().
 */
#pragma once
// The observation text of a record, at most ObservationLimit characters (a
// longer text is cut). Texts of up to InlineCapacity characters, most of
// them, sit inside the record itself: no heap block of their own, and a walk
// over the transcript reads one place in memory per record.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace valdo {

// Assign cuts to this length; 231 also fits the one-byte Length.
inline constexpr std::size_t ObservationLimit = 231;

class ObservationText {
 public:
  // A text of 48 characters stays inline, one of 49 goes to the heap.
  static constexpr std::size_t InlineCapacity = 48;

  ObservationText() = default;
  ObservationText(std::string_view text) { Assign(text); }
  ObservationText(const char* text) : ObservationText(std::string_view(text)) {}
  ObservationText(const std::string& text) : ObservationText(std::string_view(text)) {}
  ObservationText(const ObservationText& other) { Assign(other.View()); }
  // The source is left empty and inline, so its destructor frees nothing.
  ObservationText(ObservationText&& other) noexcept { Take(other); }
  ObservationText& operator=(const ObservationText& other) {
    if (this != &other) Assign(other.View());
    return *this;
  }
  ObservationText& operator=(ObservationText&& other) noexcept {
    if (this != &other) {
      Release();
      Take(other);
    }
    return *this;
  }
  ObservationText& operator=(std::string_view text) {
    Assign(text);
    return *this;
  }
  ObservationText& operator=(const char* text) { return *this = std::string_view(text); }
  ObservationText& operator=(const std::string& text) { return *this = std::string_view(text); }
  ~ObservationText() { Release(); }

  std::size_t size() const { return Length; }
  bool empty() const { return Length == 0; }
  // No terminating zero is stored in either place, so data() must be read together with size().
  const char* data() const { return OnHeap() ? Storage.Heap : Storage.Inline; }
  const char* begin() const { return data(); }
  const char* end() const { return data() + Length; }
  char operator[](std::size_t i) const { return data()[i]; }
  std::string_view View() const { return {data(), Length}; }
  operator std::string_view() const { return View(); }
  operator std::string() const { return Str(); }
  std::string Str() const { return std::string(View()); }

  friend bool operator==(const ObservationText& a, const ObservationText& b) { return a.View() == b.View(); }
  friend bool operator==(const ObservationText& a, std::string_view b) { return a.View() == b; }
  friend bool operator==(const ObservationText& a, const char* b) { return a.View() == std::string_view(b); }
  friend bool operator==(const ObservationText& a, const std::string& b) { return a.View() == b; }
  friend std::string operator+(std::string a, const ObservationText& b) { return a.append(b.View()); }
  friend std::string operator+(const char* a, const ObservationText& b) { return std::string(a).append(b.View()); }
  friend std::string operator+(const ObservationText& a, std::string_view b) { return a.Str().append(b); }

 private:
  // Length is the only record of which union member is live, so it must not exceed 48 while the
  // inline array holds the text.
  bool OnHeap() const { return Length > InlineCapacity; }

  void Assign(std::string_view text) {
    // A 300-character text keeps its first 231.
    if (text.size() > ObservationLimit) text = text.substr(0, ObservationLimit);
    // The text may lie inside this value: copy before releasing.
    if (text.size() > InlineCapacity) {
      char* heap = new char[text.size()];
      std::memcpy(heap, text.data(), text.size());
      Release();
      Storage.Heap = heap;
    } else {
      // Staging through a local buffer keeps the final memcpy from overlapping its source when
      // text is a piece of this value's own inline characters.
      char copy[InlineCapacity];
      if (!text.empty()) std::memcpy(copy, text.data(), text.size());
      Release();
      if (!text.empty()) std::memcpy(Storage.Inline, copy, text.size());
    }
    // The cast cannot lose digits, since text.size() is at most 231 here.
    Length = static_cast<std::uint8_t>(text.size());
  }

  void Release() {
    // Length is zeroed only after this test, because it still has to tell which union member is
    // live.
    if (OnHeap()) delete[] Storage.Heap;
    Length = 0;
  }

  void Take(ObservationText& other) {
    // The union bytes are copied whether they hold characters or a pointer; clearing other.Length
    // turns other into an empty inline value. This value must hold no heap block beforehand, which
    // the constructor and the Release before it ensure.
    std::memcpy(&Storage, &other.Storage, sizeof Storage);
    Length = other.Length;
    other.Length = 0;
  }

  union {
    char Inline[InlineCapacity];
    char* Heap;
  } Storage{};
  std::uint8_t Length = 0;
};

}  // namespace valdo
