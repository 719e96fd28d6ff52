#pragma once
// The calling thread's stack below the part in use, given back to the system.
// Wine clears the first 960 KB of every thread's stack when the thread starts,
// which keeps those pages resident for the thread's life although a thread of
// this program uses a few dozen KB of it. Called once a thread has done its
// deepest work (the main thread after start-up, a worker when it begins).
#include <cstddef>

namespace win32 {

// The bytes whose content the system may drop: committed pages from the stack's
// end up to a margin below the caller's frame. They stay committed; a page used
// again comes back as zeros. 0 when nothing below the margin is committed.
std::size_t ReleaseUnusedStack();

}  // namespace win32
