#include "platform/FileIo.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#include "platform/Directory.h"

namespace valdo {

namespace {

constexpr std::size_t SaveBufferSize = 1 << 20;

// A temporary name stays within the system's limit for one name even when the
// target's own name is already long.
constexpr std::size_t MaxBaseInTemporaryName = 200;

// The file that a path names once its symbolic links are followed, even when
// the last link points at nothing yet (the file is then created there). 0, or
// the errno value that stops the walk.
int FollowLinks(const std::string& path, std::string& target) {
  target = path;
  constexpr int MaxLinks = 40;
  for (int followed = 0; followed < MaxLinks; ++followed) {
    struct stat info;
    if (lstat(target.c_str(), &info) != 0) return errno == ENOENT ? 0 : errno;
    if (!S_ISLNK(info.st_mode)) return 0;
    std::string link(PATH_MAX, '\0');
    ssize_t length = readlink(target.c_str(), link.data(), link.size());
    if (length < 0) return errno;
    link.resize(static_cast<std::size_t>(length));
    std::size_t slash = target.rfind('/');
    const bool absolute = !link.empty() && link.front() == '/';
    target = absolute || slash == std::string::npos ? link : target.substr(0, slash + 1) + link;
  }
  return ELOOP;
}

}  // namespace

std::size_t MemorySource::Read(char* buffer, std::size_t size) {
  std::size_t count = std::min(size, Bytes.size() - Position);
  std::memcpy(buffer, Bytes.data() + Position, count);
  Position += count;
  return count;
}

InputFile::~InputFile() {
  if (Descriptor >= 0) close(Descriptor);
}

int InputFile::Open(const std::string& systemPath) {
  if (Descriptor >= 0) {
    close(Descriptor);
    Descriptor = -1;
  }
  Failure = 0;
  // Non-blocking so that a FIFO given by name cannot stall the program here;
  // anything but a regular file is refused below.
  int fd = open(systemPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return FileErrorNumber(SystemError{errno}, false);
  struct stat info;
  if (fstat(fd, &info) != 0) {
    int error = errno;
    close(fd);
    return FileErrorNumber(SystemError{error}, false);
  }
  if (!S_ISREG(info.st_mode)) {
    close(fd);
    return FileErrorNumber(SystemError{S_ISDIR(info.st_mode) ? EISDIR : EACCES}, false);
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
  Descriptor = fd;
  return 0;
}

std::size_t InputFile::Read(char* buffer, std::size_t size) {
  if (Descriptor < 0 || Failure != 0) return 0;
  for (;;) {
    ssize_t count = read(Descriptor, buffer, size);
    if (count >= 0) return static_cast<std::size_t>(count);
    if (errno == EINTR) continue;
    Failure = FileErrorNumber(SystemError{errno}, false);
    return 0;
  }
}

SafeSave::SafeSave() : Buffer(SaveBufferSize) {}

SafeSave::~SafeSave() { Discard(); }

int SafeSave::Create(const std::string& systemPath, const OutputRules& rules) {
  Discard();
  Failure = 0;
  Used = 0;
  if (systemPath.empty()) return Failure = FileErrorNumber(SystemError{ENOENT}, true);
  struct stat info;
  // stat follows links: a link to a file being read is that file.
  if (stat(systemPath.c_str(), &info) == 0) {
    for (const std::string& input : rules.Inputs) {
      struct stat read;
      if (stat(input.c_str(), &read) == 0 && read.st_dev == info.st_dev && read.st_ino == info.st_ino)
        return Failure = OutputIsInputNumber;
    }
  }
  bool exists = false;
  int statError = 0;
  if (rules.ThroughLink) {
    if (int error = FollowLinks(systemPath, TargetPath)) return Failure = FileErrorNumber(SystemError{error}, true);
    if (stat(TargetPath.c_str(), &info) == 0) exists = true; else statError = errno;
  } else {
    // The name itself is replaced: a link there is never written through.
    TargetPath = systemPath;
    if (lstat(TargetPath.c_str(), &info) == 0) exists = !S_ISLNK(info.st_mode); else statError = errno;
  }
  if (statError != 0 && statError != ENOENT) return Failure = FileErrorNumber(SystemError{statError}, true);
  // Only a regular file is ever replaced: a directory, a device or a FIFO
  // under the name is left as it is.
  if (exists && !S_ISREG(info.st_mode)) return Failure = FileErrorNumber(SystemError{S_ISDIR(info.st_mode) ? EISDIR : EACCES}, true);
  // A file that could not be written in place must not be replaced either.
  if (exists && access(TargetPath.c_str(), W_OK) != 0) return Failure = FileErrorNumber(SystemError{errno}, true);

  std::size_t slash = TargetPath.rfind('/');
  std::string directory = slash == std::string::npos ? std::string() : TargetPath.substr(0, slash + 1);
  std::string base = slash == std::string::npos ? TargetPath : TargetPath.substr(slash + 1);
  if (base.size() > MaxBaseInTemporaryName) base.resize(MaxBaseInTemporaryName);
  std::string stem = directory + "." + base + "." + std::to_string(getpid()) + ".";
  for (int attempt = 0;; ++attempt) {
    TemporaryPath = stem + std::to_string(attempt) + ".tmp";
    Descriptor = open(TemporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (Descriptor >= 0) break;
    if (errno != EEXIST || attempt >= 1000) {
      int error = errno;
      TemporaryPath.clear();
      return Failure = FileErrorNumber(SystemError{error}, true);
    }
  }
  if (exists) fchmod(Descriptor, info.st_mode & 07777);
  return 0;
}

void SafeSave::Spill(std::string_view bytes) {
  Flush();
  if (bytes.size() >= Buffer.size()) {
    // Too large for the buffer: straight through, in buffer-sized pieces.
    while (!bytes.empty() && Failure == 0) {
      std::size_t piece = std::min(bytes.size(), Buffer.size());
      std::memcpy(Buffer.data(), bytes.data(), piece);
      Used = piece;
      Flush();
      bytes.remove_prefix(piece);
    }
  } else {
    std::memcpy(Buffer.data(), bytes.data(), bytes.size());
    Used = bytes.size();
  }
}

void SafeSave::Flush() {
  std::size_t done = 0;
  while (done < Used && Failure == 0) {
    if (Descriptor < 0) {
      Failure = FileErrorNumber(SystemError{EBADF}, true);
      break;
    }
    ssize_t count = write(Descriptor, Buffer.data() + done, Used - done);
    if (count > 0) {
      done += static_cast<std::size_t>(count);
    } else if (count < 0 && errno == EINTR) {
      continue;
    } else {
      Failure = FileErrorNumber(SystemError{count < 0 ? errno : ENOSPC}, true);
    }
  }
  Used = 0;
}

int SafeSave::Commit() {
  if (Descriptor < 0 && Failure == 0) Failure = FileErrorNumber(SystemError{EBADF}, true);
  Flush();
  if (Failure == 0 && fsync(Descriptor) != 0) Failure = FileErrorNumber(SystemError{errno}, true);
  if (Descriptor >= 0) {
    if (close(Descriptor) != 0 && Failure == 0) Failure = FileErrorNumber(SystemError{errno}, true);
    Descriptor = -1;
  }
  if (Failure == 0 && rename(TemporaryPath.c_str(), TargetPath.c_str()) != 0) {
    Failure = FileErrorNumber(SystemError{errno}, true);
  }
  if (Failure != 0) {
    Discard();
    return Failure;
  }
  TemporaryPath.clear();
  // The rename itself reaches the disk with its directory.
  std::size_t slash = TargetPath.rfind('/');
  std::string directory = slash == std::string::npos ? "." : TargetPath.substr(0, slash + 1);
  int dir = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
  return 0;
}

NewFileResult CreateNewFile(const std::string& systemPath, std::string_view bytes) {
  if (systemPath.empty()) return {false, FileErrorNumber(SystemError{ENOENT}, true)};
  const int fd = open(systemPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return {errno == EEXIST, FileErrorNumber(SystemError{errno}, true)};
  int error = 0;
  while (!bytes.empty() && error == 0) {
    const ssize_t count = write(fd, bytes.data(), bytes.size());
    if (count > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(count));
    } else if (count < 0 && errno != EINTR) {
      error = errno;
    } else if (count == 0) {
      error = ENOSPC;
    }
  }
  if (error == 0 && fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && error == 0) error = errno;
  // The file is ours alone (just created): a partial one is not left behind.
  if (error != 0) unlink(systemPath.c_str());
  return {false, error == 0 ? 0 : FileErrorNumber(SystemError{error}, true)};
}

void TreatFileSizeLimitAsError() { signal(SIGXFSZ, SIG_IGN); }

int WriteWholeFile(const std::string& systemPath, std::string_view bytes, const OutputRules& rules) {
  SafeSave file;
  if (int error = file.Create(systemPath, rules)) return error;
  file.Write(bytes);
  return file.Commit();
}

void SafeSave::Discard() {
  if (Descriptor >= 0) {
    close(Descriptor);
    Descriptor = -1;
  }
  if (!TemporaryPath.empty()) {
    unlink(TemporaryPath.c_str());
    TemporaryPath.clear();
  }
  Used = 0;
}

}  // namespace valdo
