#pragma once

namespace qb {

// Hands the heap's free pages back to the system, those of every thread's arena, on a
// thread of its own (on a large heap it takes a few milliseconds). After a large piece
// of work on workers, such as a listing of many thousand entries, the pages they freed
// would otherwise stay with the process: the C library keeps them for the arena of the
// thread that freed them, and they count as the process's memory.
void releaseFreeHeapSoon();

// Gives every block of a megabyte or more pages of its own, handed back to the system
// as soon as it is freed, for the rest of the process (call it once, early in main).
// By default the C library raises that size to the largest such block freed so far,
// after which a folder's array of records comes out of a thread's arena, whose free
// end the trim above cannot hand back: a tab that left a large folder would keep it.
void returnLargeFreedBlocks();

} // namespace qb
