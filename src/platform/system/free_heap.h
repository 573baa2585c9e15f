#pragma once

namespace qb {

// Hands the heap's free pages back to the system, those of every thread's arena, on a
// thread of its own (on a large heap it takes a few milliseconds). After a large piece
// of work on workers, such as a listing of many thousand entries, the pages they freed
// would otherwise stay with the process: the C library keeps them for the arena of the
// thread that freed them, and they count as the process's memory.
void releaseFreeHeapSoon();

} // namespace qb
