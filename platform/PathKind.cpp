/*
 * KindOfPath uses lstat, so it reports a link itself and not what it points to. SameExistingFile
 * uses stat, which follows links, and matches two names by device and inode.
 */
#include "platform/PathKind.h"

#include <sys/stat.h>

#include <cerrno>

namespace valdo {

PathKind KindOfPath(const std::string& systemPath) {
  struct stat info;
  // Only absence gives Missing; every other lstat failure gives Other.
  if (lstat(systemPath.c_str(), &info) != 0) return errno == ENOENT ? PathKind::Missing : PathKind::Other;
  if (S_ISLNK(info.st_mode)) return PathKind::Link;
  return S_ISREG(info.st_mode) ? PathKind::Regular : PathKind::Other;
}

bool SameExistingFile(const std::string& firstSystemPath, const std::string& secondSystemPath) {
  struct stat first;
  struct stat second;
  if (stat(firstSystemPath.c_str(), &first) != 0 || stat(secondSystemPath.c_str(), &second) != 0) return false;
  return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

}  // namespace valdo
