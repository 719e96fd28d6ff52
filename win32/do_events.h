#pragma once
// Yield to the event loop: dispatch the messages already waiting, then return.
// Handlers can re-enter through it; callers keep their own guards.
namespace win32 {

void DoEvents();

}  // namespace win32
