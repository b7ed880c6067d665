/*
 * Raises glibc's trim threshold through mallopt; with another C library the call does nothing.
 */
#include "base/heap_settings.h"

#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace base {

void KeepFreedHeapForReuse() {
#if defined(__GLIBC__)
    constexpr int kKeptBytes = 128 * 1024 * 1024;
    mallopt(M_TRIM_THRESHOLD, kKeptBytes);
#endif
}

}  // namespace base
