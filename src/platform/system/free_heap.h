#pragma once

namespace qb {

// Hands the heap's free pages back to the system, those of every thread's arena, on a
// thread of its own (on a large heap it takes a few milliseconds). After a large piece
// of work on workers, such as a listing of many thousand entries, the pages they freed
// would otherwise stay with the process: the C library keeps them for the arena of the
// thread that freed them, and they count as the process's memory.
void releaseFreeHeapSoon();

// Makes the heap give large freed blocks back to the system as they are freed, in
// every thread's arena, for the rest of the process (call it once, early in main).
// By default the C library raises its thresholds after each large block freed, and
// keeps up to twice the largest such block unused at the end of each arena, which
// the trim above cannot reach in the arenas of other threads than the first: a tab
// that left a folder of a hundred thousand entries would hold tens of megabytes of
// nothing.
void returnLargeFreedBlocks();

} // namespace qb
