/*
 * Converts between the program's code page 437 names and the system's UTF-8, lists the current
 * directory and maps errno values to message numbers. Both listings go through ForEachEntry, which
 * skips names without an exact code page 437 form. Each listing then filters entries by kind and
 * sorts them byte-wise. The path helpers work on text, using CurrentDirectory to resolve relative
 * paths, while SameFile and PathExists ask stat.
 */
#include "platform/Directory.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>

#include "platform/CodePage.h"

namespace valdo {

int FileErrorNumber(SystemError error, bool writing) {
  switch (error.Errno) {
    case ENOENT: return 2;
    case ENOTDIR: return 3;
    case EMFILE:
    case ENFILE: return 4;
    case EACCES:
    case EPERM:
    case EISDIR: return 5;
    case EINVAL: return 12;
    // EIO is the only case that depends on the writing flag; ENOSPC and EFBIG give 101 even on a
    // read.
    case EIO: return writing ? 101 : 100;
    case ENOSPC:
    case EFBIG: return 101;
    case EROFS: return 150;
    default: return OtherSystemErrorNumber;
  }
}

std::string SystemPath(std::string_view cp437) { return Utf8FromCp437(cp437); }

namespace {

// Case folding over code page 437: ASCII letters and the accented capitals
// that the code page has.
unsigned char FoldCase(unsigned char c) {
  // Only lower case is mapped to upper, so both sides fold to capitals: 'é' (130) and 'É' (144)
  // both become 144.
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 'a' + 'A');
  switch (c) {
    case 135: return 128;  // ç Ç
    case 129: return 154;  // ü Ü
    case 130: return 144;  // é É
    case 132: return 142;  // ä Ä
    case 134: return 143;  // å Å
    case 145: return 146;  // æ Æ
    case 148: return 153;  // ö Ö
    case 164: return 165;  // ñ Ñ
    default: return c;
  }
}

bool SameLetter(char a, char b) {
  return FoldCase(static_cast<unsigned char>(a)) == FoldCase(static_cast<unsigned char>(b));
}

// Wildcard match with one back-track point per "*": linear in practice,
// never exponential.
bool GlobMatches(std::string_view mask, std::string_view name) {
  // starMask holds the position of the last '*' seen, and starName holds where the name stood when
  // it was met. Tracing "a*c" against "abc": 'a' matches, the star is recorded at 1 with starName
  // 1, then 'c' fails against 'b'. The star then takes 'b' (m=2, n=2), 'c' matches and the whole
  // mask is used up.
  std::size_t m = 0, n = 0;
  std::size_t starMask = std::string_view::npos, starName = 0;
  while (n < name.size()) {
    if (m < mask.size() && mask[m] == '*') {
      starMask = m++;
      starName = n;
    } else if (m < mask.size() && (mask[m] == '?' || SameLetter(mask[m], name[n]))) {
      ++m;
      ++n;
    } else if (starMask != std::string_view::npos) {
      // On a mismatch, the last star swallows one more character of the name. Earlier stars never
      // need another try, which keeps the match from going exponential.
      m = starMask + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == '*') ++m;
  return m == mask.size();
}

// The code page 437 form of a name from the system, or nothing when the name
// does not survive the round trip.
bool ProgramName(const char* systemName, std::string& out) {
  // A name with characters outside code page 437 comes back different after the round trip, so it
  // is refused.
  out = Cp437FromUtf8(systemName);
  return Utf8FromCp437(out) == systemName;
}

struct DirCloser {
  void operator()(DIR* d) const { closedir(d); }
};

enum class EntryKind { Directory, File, Other };

EntryKind KindOf(DIR* dir, const dirent* entry) {
  unsigned char type = entry->d_type;
  if (type == DT_DIR) return EntryKind::Directory;
  if (type == DT_REG) return EntryKind::File;
  if (type != DT_UNKNOWN && type != DT_LNK) return EntryKind::Other;
  struct stat info;
  // Flag 0 makes fstatat follow links, so a link to a directory counts as one; a dangling link
  // fails and counts as Other.
  if (fstatat(dirfd(dir), entry->d_name, &info, 0) != 0) return EntryKind::Other;
  if (S_ISDIR(info.st_mode)) return EntryKind::Directory;
  if (S_ISREG(info.st_mode)) return EntryKind::File;
  return EntryKind::Other;
}

// Calls visit(programName, kind) for every entry of the current directory
// whose name has a code page 437 form.
template <typename Visit>
void ForEachEntry(Visit visit) {
  // If the directory cannot be opened there are no entries, so the listing comes back empty
  // instead of reporting an error.
  std::unique_ptr<DIR, DirCloser> dir(opendir("."));
  if (!dir) return;
  std::string name;
  while (const dirent* entry = readdir(dir.get())) {
    if (!ProgramName(entry->d_name, name)) continue;
    visit(name, dir.get(), entry);
  }
}

}  // namespace

bool MaskMatches(std::string_view mask, std::string_view name) {
  if (GlobMatches(mask, name)) return true;
  if (mask.size() >= 2 && mask.substr(mask.size() - 2) == ".*" &&
      name.find('.') == std::string_view::npos) {
    return GlobMatches(mask.substr(0, mask.size() - 2), name);
  }
  return false;
}

std::vector<std::string> ListDirectories() {
  bool dot = false, dotDot = false;
  std::vector<std::string> others;
  ForEachEntry([&](const std::string& name, DIR* dir, const dirent* entry) {
    // "." and ".." are only flagged here, so they can be placed first whatever the sort does;
    // every other name starting with a dot is hidden.
    if (name == ".") { dot = true; return; }
    if (name == "..") { dotDot = true; return; }
    if (name.front() == '.') return;
    if (KindOf(dir, entry) == EntryKind::Directory) others.push_back(name);
  });
  std::sort(others.begin(), others.end());
  std::vector<std::string> result;
  result.reserve(others.size() + 2);
  if (dot) result.emplace_back(".");
  if (dotDot) result.emplace_back("..");
  for (auto& name : others) result.push_back(std::move(name));
  return result;
}

std::vector<std::string> ListFiles(std::string_view mask) {
  std::vector<std::string> result;
  ForEachEntry([&](const std::string& name, DIR* dir, const dirent* entry) {
    if (name.front() == '.') return;
    if (!MaskMatches(mask, name)) return;
    if (KindOf(dir, entry) == EntryKind::File) result.push_back(name);
  });
  std::sort(result.begin(), result.end());
  return result;
}

std::string CurrentDirectory() {
  std::string buffer(256, '\0');
  // ERANGE means the buffer was too small, so it grows 256, 512, 1024 and so on. Any other failure
  // gives "/".
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return "/";
    buffer.resize(buffer.size() * 2);
  }
  // The string is cut back at the terminator that getcwd wrote.
  buffer.resize(buffer.find('\0'));
  return Cp437FromUtf8(buffer);
}

int ChangeDirectory(std::string_view path) {
  if (path.empty()) return 3;
  if (chdir(SystemPath(path).c_str()) == 0) return 0;
  int error = errno;
  // ENOENT gives 3 here, where FileErrorNumber would give 2, so a missing target reads as a
  // missing directory, the same as an empty path.
  return error == ENOENT ? 3 : FileErrorNumber(SystemError{error});
}

std::string AbsolutePath(std::string_view path) {
  if (path.empty()) return {};
  std::filesystem::path whole(std::string{path});
  if (whole.is_relative()) whole = std::filesystem::path(CurrentDirectory()) / whole;
  // lexically_normal works on the text alone and never asks the system: "/a/b/../c" becomes
  // "/a/c".
  return whole.lexically_normal().string();
}

std::string ShownPath(std::string_view path) {
  if (path.empty() || path.front() != '/') return std::string(path);
  const std::size_t slash = path.rfind('/');
  std::string directory = CurrentDirectory();
  // The trailing slash is dropped except on the root. For "/home/x/f.txt" with directory
  // "/home/x", the slash is at 7, so the result is "f.txt".
  if (directory.size() > 1 && directory.back() == '/') directory.pop_back();
  // A file directly under the root has its last slash at 0, so it counts as in the current
  // directory only when that directory is "/".
  const bool inCurrent = slash == 0 ? directory == "/" : path.substr(0, slash) == directory;
  return inCurrent ? std::string(path.substr(slash + 1)) : std::string(path);
}

bool SameFile(std::string_view first, std::string_view second) {
  struct stat a, b;
  if (stat(SystemPath(first).c_str(), &a) == 0 && stat(SystemPath(second).c_str(), &b) == 0)
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
  // When either stat fails, only the absolute texts are compared, so two different link names to a
  // missing file compare as unequal.
  return AbsolutePath(first) == AbsolutePath(second);
}

bool PathExists(std::string_view path) {
  struct stat info;
  return stat(SystemPath(path).c_str(), &info) == 0;
}

PathParts SplitPath(std::string_view path) {
  PathParts parts;
  std::size_t slash = path.rfind('/');
  std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
  parts.Directory = std::string(path.substr(0, nameStart));
  std::string_view rest = path.substr(nameStart);
  // The extension starts at the last dot, so "dir/a.b.txt" splits into "dir/", "a.b" and ".txt".
  // ".x" gives an empty name and the extension ".x".
  std::size_t dot = rest.rfind('.');
  if (dot == std::string_view::npos) {
    parts.Name = std::string(rest);
  } else {
    parts.Name = std::string(rest.substr(0, dot));
    parts.Extension = std::string(rest.substr(dot));
  }
  return parts;
}

}  // namespace valdo
