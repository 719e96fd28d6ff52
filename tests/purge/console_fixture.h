#pragma once
// A real console screen buffer to draw on and read back cell by cell.
#include <windows.h>

#include <string>
#include <vector>

namespace zelram::testing {

// Gives the process a console when it was started without one (as from a
// pipe). Wine attaches such a process to a console with no screen buffer,
// which refuses AllocConsole; detaching from that one first lets it succeed.
// The console is kept for the life of the process.
inline void EnsureConsole() {
    if (GetConsoleWindow() != nullptr) return;
    if (AllocConsole()) return;
    FreeConsole();
    AllocConsole();
}

class ScreenBuffer {
public:
    static constexpr SHORT kWidth = 80;
    static constexpr SHORT kHeight = 25;

    explicit ScreenBuffer(WORD startAttribute = 0x07, bool inheritable = false) {
        EnsureConsole();
        SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, inheritable ? TRUE : FALSE};
        handle_ = CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                            &sa, CONSOLE_TEXTMODE_BUFFER, nullptr);
        SetConsoleScreenBufferSize(handle_, COORD{kWidth, kHeight});
        SetConsoleTextAttribute(handle_, startAttribute);
        // Start from a known screen: dots, so that blanks written by the program show.
        DWORD n = 0;
        FillConsoleOutputCharacterA(handle_, '.', kWidth * kHeight, COORD{0, 0}, &n);
    }
    ScreenBuffer(const ScreenBuffer&) = delete;
    ScreenBuffer& operator=(const ScreenBuffer&) = delete;
    ~ScreenBuffer() {
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    }

    HANDLE handle() const { return handle_; }
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }

    // Text of a 1-based row, full width.
    std::string Row(int row) const {
        std::string text(kWidth, '\0');
        DWORD n = 0;
        ReadConsoleOutputCharacterA(handle_, text.data(), kWidth, COORD{0, static_cast<SHORT>(row - 1)}, &n);
        text.resize(n);
        return text;
    }
    std::vector<WORD> Attributes(int row) const {
        std::vector<WORD> attrs(kWidth);
        DWORD n = 0;
        ReadConsoleOutputAttribute(handle_, attrs.data(), kWidth, COORD{0, static_cast<SHORT>(row - 1)}, &n);
        attrs.resize(n);
        return attrs;
    }
    COORD Cursor() const {
        CONSOLE_SCREEN_BUFFER_INFO info{};
        GetConsoleScreenBufferInfo(handle_, &info);
        return info.dwCursorPosition;
    }

private:
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

// A console program run to its end with `screen` as its output, as a test of
// its final screen needs it.
struct ProgramRun {
    bool ended = false;
    DWORD exitCode = 99;
    std::string error;  // why it did not start or end
};

inline ProgramRun RunOnScreen(const ScreenBuffer& screen, const std::string& exe, std::string commandLine,
                              const char* folder = nullptr, DWORD timeoutMs = 120'000) {
    STARTUPINFOA si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    si.hStdOutput = screen.handle();
    si.hStdError = screen.handle();
    PROCESS_INFORMATION pi{};
    ProgramRun run;
    if (!CreateProcessA(exe.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, folder, &si, &pi)) {
        run.error = "cannot start " + exe + ": error " + std::to_string(GetLastError());
        return run;
    }
    CloseHandle(pi.hThread);
    run.ended = WaitForSingleObject(pi.hProcess, timeoutMs) == WAIT_OBJECT_0;
    if (run.ended) {
        GetExitCodeProcess(pi.hProcess, &run.exitCode);
    } else {
        run.error = exe + " did not end";
        TerminateProcess(pi.hProcess, 1);
    }
    CloseHandle(pi.hProcess);
    return run;
}

// A row as the program draws it: runs of text, each in one attribute.
struct Run {
    std::string text;
    WORD attribute;
};

inline std::string RowText(const std::vector<Run>& runs) {
    std::string text;
    for (const auto& r : runs) text += r.text;
    return text;
}

inline std::vector<WORD> RowAttributes(const std::vector<Run>& runs) {
    std::vector<WORD> attrs;
    for (const auto& r : runs) attrs.insert(attrs.end(), r.text.size(), r.attribute);
    return attrs;
}

}  // namespace zelram::testing
