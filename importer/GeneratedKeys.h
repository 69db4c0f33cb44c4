#pragma once
// Keys for catalogue names when no catalogue is given: a name of up to 4
// characters is its own key; a longer one gets a key of its first letters in
// upper case, with digits to tell apart names that begin alike, so that two
// different names never share a key.
#include <string>
#include <vector>

#include "model/KeyCell.h"

namespace valdo {

// The keys of names (code page 437, distinct), in their order. Every short
// name keeps its key whatever comes before it; the long ones then take the
// first free key of their letters, in order. groups: a long name beginning
// with "*" keeps the "*" in front of its letters (a subject group).
std::vector<KeyCell> KeysForNames(const std::vector<std::string>& names, bool groups);

// True when a name is short enough to be its own key.
bool IsKeyName(const std::string& name);

}  // namespace valdo
