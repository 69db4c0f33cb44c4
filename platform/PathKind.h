#pragma once
// What a name on the command line stands for, without following a link:
// a program that creates a file there must not write through a link or over
// anything but a regular file.
#include <string>

namespace valdo {

enum class PathKind { Missing, Regular, Link, Other };

// The kind of the entry itself (a link is a link, whatever it points to).
// A name that cannot be looked at for another reason than its absence
// counts as Other.
PathKind KindOfPath(const std::string& systemPath);

// True when both names exist and are the same file (through links too).
bool SameExistingFile(const std::string& firstSystemPath, const std::string& secondSystemPath);

}  // namespace valdo
