#pragma once
// The lists as the plain algorithms describe them: linked lists walked from
// the head on every insert and lookup. Slow, obviously right, and the oracle
// that the model's structures are checked against.
#include <cstddef>
#include <iterator>
#include <list>
#include <string>
#include <string_view>

namespace valdo::literal {

struct Record {
  std::string Time;
  std::string Id;
  bool Hidden = false;
};

struct Transcript {
  std::list<Record> Records;

  // In front of the first record whose Time is not smaller, else at the end.
  void Insert(std::string time, std::string id) {
    auto at = Records.begin();
    while (at != Records.end() && at->Time < time) ++at;
    Records.insert(at, Record{std::move(time), std::move(id)});
  }

  // After the last record whose Time is not greater (a file's reading order).
  void InsertAfterEqualTimes(std::string time, std::string id) {
    auto at = Records.begin();
    while (at != Records.end() && at->Time <= time) ++at;
    Records.insert(at, Record{std::move(time), std::move(id)});
  }

  std::list<Record>::iterator At(std::size_t index) { return std::next(Records.begin(), index); }

  // Position of the nearest visible record after (before) index, or -1.
  long NextVisible(std::size_t index) const {
    auto it = std::next(Records.begin(), index + 1);
    for (long i = static_cast<long>(index) + 1; it != Records.end(); ++it, ++i) {
      if (!it->Hidden) return i;
    }
    return -1;
  }
  long PreviousVisible(std::size_t index) const {
    auto it = std::next(Records.begin(), index);
    for (long i = static_cast<long>(index) - 1; it != Records.begin(); --i) {
      --it;
      if (!it->Hidden) return i;
    }
    return -1;
  }
};

struct Partition {
  std::string Text;
  std::string Label;
};

struct Partitions {
  std::list<Partition> Entries;

  void Insert(std::string text, std::string label) {
    auto at = Entries.begin();
    while (at != Entries.end() && at->Text < text) ++at;
    Entries.insert(at, Partition{std::move(text), std::move(label)});
  }

  bool Exists(std::string_view text) const {
    for (const Partition& p : Entries) {
      if (p.Text == text) return true;
    }
    return false;
  }
};

struct Entry {
  std::string Key;
  std::string Id;
};

struct Catalog {
  std::list<Entry> Entries;

  // Position of the first entry with the key cut to 4, or -1.
  long Find(std::string_view key) const {
    key = key.substr(0, 4);
    long i = 0;
    for (const Entry& e : Entries) {
      if (e.Key == key) return i;
      ++i;
    }
    return -1;
  }

  bool KeyExists(std::string_view key, long excluded) const {
    key = key.substr(0, 4);
    long i = 0;
    for (const Entry& e : Entries) {
      if (e.Key == key && i != excluded) return true;
      ++i;
    }
    return false;
  }
};

}  // namespace valdo::literal
