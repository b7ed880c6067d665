// base/heap_settings.h — how the programs' heap treats memory that is given back. No Qt.
#pragma once

namespace base {

// Freed memory is kept for the next allocations instead of being handed back to the system as soon
// as the top of the heap is free: a report table of 20,000 rows frees its grid and builds it again
// whenever the user chooses a table, and handing the memory back and asking for it again (a page
// fault for every page) took three times as long as the build itself. Up to 128 MiB stay kept.
// Called once at the start of a program, before its first window.
void KeepFreedHeapForReuse();

}  // namespace base
