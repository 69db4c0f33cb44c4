#pragma once
// For death tests whose child process runs the allocator itself out of memory:
// the child caps its own address space a little above what it already uses.
#include <sys/resource.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace valdo::test {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool AddressSpaceCanBeLimited = false;  // the sanitizer reserves terabytes up front
#else
constexpr bool AddressSpaceCanBeLimited = true;
#endif

// Leaves extra bytes of room; ends the process (status 2 or 3) when the cap
// cannot be set, so that a test never runs without it.
inline void LimitAddressSpace(std::size_t extra) {
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  unsigned long pages = 0;
  if (f == nullptr || std::fscanf(f, "%lu", &pages) != 1) std::_Exit(2);
  std::fclose(f);
  rlimit limit{};
  limit.rlim_cur = limit.rlim_max = pages * 4096 + extra;
  if (setrlimit(RLIMIT_AS, &limit) != 0) std::_Exit(3);
}

}  // namespace valdo::test
