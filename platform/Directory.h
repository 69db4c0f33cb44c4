#pragma once
// The file system as the file dialogs see it: directory listings filtered by a
// mask, the current directory, and path splitting.
//
// Every name here is code page 437, like every other text of the program; the
// conversion to and from the file system's UTF-8 happens only inside this
// module (SystemPath, and the listings, which leave out names that have no
// exact code page 437 form, since such a file could not be opened by name).
#include <string>
#include <string_view>
#include <vector>

#include "platform/SystemError.h"

namespace valdo {

// The message number of a system error no other number stands for.
inline constexpr int OtherSystemErrorNumber = 402;

// The message number a file operation reports for a system error: ENOENT 2,
// ENOTDIR 3, EMFILE/ENFILE 4, EACCES/EPERM/EISDIR 5, EINVAL 12, EIO 100 on
// read and 101 on write, ENOSPC and EFBIG 101, EROFS 150, any other
// OtherSystemErrorNumber (an errno value is never taken for a message number).
int FileErrorNumber(SystemError error, bool writing = false);

// The UTF-8 form of a code page 437 name, to hand to the system.
std::string SystemPath(std::string_view cp437);

// True when the mask matches the whole name. "*" stands for any run of
// characters, "?" for exactly one; letters match regardless of case. A mask
// ending in ".*" also matches names without an extension, as "*.*" means
// every file.
bool MaskMatches(std::string_view mask, std::string_view name);

// Subdirectories of the current directory: "." and ".." first when the system
// gives them, then the others by byte-wise order of their names (the system's
// own order is arbitrary on Linux). Hidden entries (names starting with ".")
// are left out. Symbolic links to directories count as directories.
std::vector<std::string> ListDirectories();

// Regular files of the current directory whose names match the mask (which
// holds no directory part), sorted byte-wise; hidden entries are left out.
std::vector<std::string> ListFiles(std::string_view mask);

// The current directory (absolute, code page 437).
std::string CurrentDirectory();

// Changes the current directory; 0 on success, else its error number.
int ChangeDirectory(std::string_view path);

// The absolute form of a path: a relative one is taken from the current
// directory; "." and ".." steps are resolved as text. Empty stays empty.
std::string AbsolutePath(std::string_view path);

// A path as the program shows it to the user: the bare name when it lies in
// the current directory, else the path as it is.
std::string ShownPath(std::string_view path);

// True when both paths name the same file (through links too); for a file
// that does not exist, when their absolute forms are equal.
bool SameFile(std::string_view first, std::string_view second);

// True when an entry of that name exists (of any kind).
bool PathExists(std::string_view path);

// A path cut into its directory part (up to and including the last "/"), its
// name, and its extension (from the last "." of the name on, dot included).
struct PathParts {
  std::string Directory;
  std::string Name;
  std::string Extension;
};
PathParts SplitPath(std::string_view path);

}  // namespace valdo
