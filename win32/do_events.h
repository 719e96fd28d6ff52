#pragma once
// Yield to the event loop: dispatch the messages already waiting, then return.
// Handlers can re-enter through it; callers keep their own guards.
#include <windows.h>

namespace win32 {

void DoEvents();

// A look at each message the program's own loops take (the main loop and
// DoEvents), before it is dispatched; true when the filter took it. One per
// thread. It costs nothing per message, where a message hook of the system
// would cost three trips to it for every message taken.
using MessageFilter = bool (*)(const MSG& msg);
void SetMessageFilter(MessageFilter filter);  // null: none
bool FilterMessage(const MSG& msg);

}  // namespace win32
