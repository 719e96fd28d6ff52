// The real calls behind the seams of beeper.h, local_clock.h, message_box.h and process_launcher.h.
#include "win32/beeper.h"
#include "win32/error_text.h"
#include "win32/handle.h"
#include "win32/local_clock.h"
#include "win32/message_box.h"
#include "win32/process_launcher.h"
#include "win32/wide.h"

namespace win32 {

SYSTEMTIME SystemLocalClock::Now() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return now;
}

SystemLocalClock& SystemLocalClock::Instance() {
    static SystemLocalClock clock;
    return clock;
}

int SystemMessageBoxes::Show(HWND owner, const std::string& text, const std::string& caption, UINT type) {
    // The texts may hold a path in any script: UTF-8 here, UTF-16 on screen.
    return MessageBoxW(owner, Widen(text).c_str(), Widen(caption).c_str(), type);
}

SystemMessageBoxes& SystemMessageBoxes::Instance() {
    static SystemMessageBoxes boxes;
    return boxes;
}

void SystemBeeper::Beep() { MessageBeep(MB_OK); }

SystemBeeper& SystemBeeper::Instance() {
    static SystemBeeper beeper;
    return beeper;
}

UniqueHandle ProcessLauncher::Start(const std::string& path, int showCommand, std::string& error) {
    std::string commandLine = path;
    commandLine.insert(commandLine.begin(), '"');
    commandLine.push_back('"');
    return StartProcess(path, commandLine, showCommand, error);
}

UniqueHandle SystemProcessLauncher::StartProcess(const std::string& application, const std::string& commandLine,
                                                 int showCommand, std::string& error) {
    // The wide call, so that a program folder outside the ANSI code page works.
    const std::wstring program = Widen(application);
    std::wstring line = Widen(commandLine);  // CreateProcessW may write into it
    if (program.empty() || (line.empty() && !commandLine.empty())) {
        // No application name would let the command line pick the program.
        error = ErrorText(ERROR_INVALID_NAME);
        return {};
    }
    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = static_cast<WORD>(showCommand);
    PROCESS_INFORMATION pi{};
    // A console program gets a console of its own, shown as asked (hidden for
    // the purge tool), as from a windowed program on Windows: never the one
    // of the terminal that this program may have been started from.
    if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, CREATE_NEW_CONSOLE, nullptr, nullptr,
                        &si, &pi)) {
        error = ErrorText(GetLastError());
        return {};
    }
    UniqueHandle thread(pi.hThread);
    return UniqueHandle(pi.hProcess);
}

SystemProcessLauncher& SystemProcessLauncher::Instance() {
    static SystemProcessLauncher launcher;
    return launcher;
}

std::string ErrorText(DWORD code) {
    // Wide, then UTF-8 like every other text that may reach a message box.
    wchar_t* buffer = nullptr;
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, code, 0, reinterpret_cast<LPWSTR>(&buffer), 0, nullptr);
    std::string text = n && buffer ? Narrow(std::wstring_view(buffer, n)) : std::string();
    if (buffer) LocalFree(buffer);
    if (text.empty()) text = "error " + std::to_string(code);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
    return text;
}

}  // namespace win32
