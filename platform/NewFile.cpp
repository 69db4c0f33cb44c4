/*
 * Writes bytes under a numbered name without ever replacing an entry. WriteTemporary creates a
 * hidden file in the target's directory, fills it and fsyncs it. WriteNumberedNewFile then offers
 * it to stem, stem-2, up to stem-999 through PlaceWithoutReplacing, which refuses a name that is
 * taken. After a success the directory is fsynced; after any failure the temporary file is
 * removed.
 */
#include "platform/NewFile.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <string>

#include "platform/Directory.h"

namespace valdo {

namespace {

constexpr int LastNumber = 999;

// Moves the finished temporary file to target unless target exists: 0,
// EEXIST, or another errno.
int PlaceWithoutReplacing(const std::string& temporary, const std::string& target) {
  // EINVAL or ENOSYS means this kernel or file system lacks RENAME_NOREPLACE. A hard link is the
  // fallback, and it fails with EEXIST on a taken name in the same way.
  if (renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  if (link(temporary.c_str(), target.c_str()) != 0) return errno;
  // The link leaves two names on the file, so dropping the temporary one leaves only the target.
  unlink(temporary.c_str());
  return 0;
}

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(descriptor, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      // A write that makes no progress is reported as a full disk.
      if (count == 0) errno = ENOSPC;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

// The hidden temporary file beside the target, filled and flushed: 0 or errno.
int WriteTemporary(const std::string& directory, std::string_view bytes, std::string& temporary) {
  // directory is empty or ends in '/', so the temporary file sits beside the target. The process
  // id keeps concurrent runs apart.
  const std::string stem = directory + ".valdo-nuevo." + std::to_string(getpid()) + ".";
  int descriptor = -1;
  for (int attempt = 0; descriptor < 0; ++attempt) {
    temporary = stem + std::to_string(attempt) + ".tmp";
    descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    // O_EXCL makes an existing name fail with EEXIST, which moves on to the next attempt. Any
    // other error, or a taken name at attempt 999, stops at once.
    if (descriptor < 0 && (errno != EEXIST || attempt >= LastNumber)) {
      const int error = errno;
      temporary.clear();
      return error;
    }
  }
  int error = 0;
  if (!WriteAll(descriptor, bytes) || fsync(descriptor) != 0) error = errno;
  if (close(descriptor) != 0 && error == 0) error = errno;
  if (error != 0) {
    unlink(temporary.c_str());
    temporary.clear();
  }
  return error;
}

}  // namespace

NewFileResult WriteNumberedNewFile(const std::string& stem, std::string_view suffix, std::string_view bytes) {
  const std::size_t slash = stem.rfind('/');
  // For example, "out/report" gives "out/", and "report" gives "", which is the current directory.
  const std::string directory = slash == std::string::npos ? std::string() : stem.substr(0, slash + 1);
  std::string temporary;
  if (const int error = WriteTemporary(directory, bytes, temporary)) return {FileErrorNumber(SystemError{error}, true), {}};
  for (int number = 1; number <= LastNumber; ++number) {
    // For example, stem "a" with suffix ".txt": number 1 gives "a.txt", and number 2 gives
    // "a-2.txt".
    std::string target = stem + (number == 1 ? std::string() : "-" + std::to_string(number)) + std::string(suffix);
    const int error = PlaceWithoutReplacing(temporary, target);
    if (error == EEXIST) continue;
    if (error != 0) {
      unlink(temporary.c_str());
      return {FileErrorNumber(SystemError{error}, true), {}};
    }
    const int dir = open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
      fsync(dir);
      close(dir);
    }
    return {0, std::move(target)};
  }
  unlink(temporary.c_str());
  // Every name from 1 to 999 was taken.
  return {FileErrorNumber(SystemError{EEXIST}, true), {}};
}

}  // namespace valdo
