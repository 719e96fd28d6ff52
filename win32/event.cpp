/*
 * Counts handler exceptions for the whole process and writes each one, with its event name, to the
 * debugger output.
 */
#include "win32/event.h"

#include <windows.h>

#include <atomic>
#include <exception>

namespace win32 {

namespace {
std::atomic<long> unhandled{0};
}

void ReportUnhandled(const std::string& where) noexcept {
    ++unhandled;
    try {
        std::string text = "Korvane: " + where + " failed: ";
        try {
            // Rethrows the exception in flight to read its text; the outer try stops a failed
            // string build from leaving the noexcept function.
            throw;
        } catch (const std::exception& e) {
            text += e.what();
        } catch (...) {
            text += "an unknown error";
        }
        text += "\n";
        OutputDebugStringA(text.c_str());
    } catch (...) {
        OutputDebugStringA("Korvane: a handler failed\n");
    }
}

long UnhandledErrors() { return unhandled.load(); }

}  // namespace win32
