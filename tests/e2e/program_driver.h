#pragma once
// Works zel2.exe from outside, as a UI-automation tool would: a copy of the
// program folder in a temporary folder, the program started from it, its
// windows found by caption and text, clicked and read through standard
// window messages only.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"
#include "win32/handle.h"
#include "win32/wide.h"

namespace e2e {

// Polls `condition` until it holds or `ms` have passed; whether it held. The
// program runs on its own: what a test waits for comes when it comes.
template <class Condition>
bool WaitUntil(Condition condition, DWORD ms, DWORD pollMs = 20) {
    const ULONGLONG until = GetTickCount64() + ms;
    for (;;) {
        if (condition()) return true;
        if (GetTickCount64() >= until) return false;
        Sleep(pollMs);
    }
}

// `text` in double quotes, as command lines and the Run value hold paths.
inline std::string Quoted(std::string text) {
    text.insert(text.begin(), '"');
    text.push_back('"');
    return text;
}

// Whether the process `id` owns any top-level window, shown or not.
inline bool HasWindows(DWORD id) {
    struct Search {
        DWORD id;
        bool found;
    } search{id, false};
    EnumWindows(
        [](HWND w, LPARAM p) CALLBACK -> BOOL {
            auto* s = reinterpret_cast<Search*>(p);
            DWORD owner = 0;
            GetWindowThreadProcessId(w, &owner);
            if (owner == s->id) s->found = true;
            return !s->found;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// A shown top-level window of the process with the given class (and caption, if any).
inline HWND ShownWindowOf(DWORD process, const char* className, const char* caption = nullptr) {
    HWND w = nullptr;
    while ((w = FindWindowExA(nullptr, w, className, caption)) != nullptr) {
        DWORD owner = 0;
        GetWindowThreadProcessId(w, &owner);
        if (owner == process && IsWindowVisible(w)) return w;
    }
    return nullptr;
}

// A copy of the built program folder (zel2.exe and Data\zelram.exe) in a fresh
// temporary folder whose name holds a blank. Names are UTF-8, so a folder may
// be named in any script.
class ProgramCopy {
public:
    explicit ProgramCopy(const std::string& name) : folder_(name) {
        CreateDirectoryW(Wide(folder_.File("Data")).c_str(), nullptr);
        CopyFileW(Wide(Built("zel2.exe")).c_str(), Wide(Exe()).c_str(), FALSE);
        WIN32_FIND_DATAW found{};
        HANDLE search = FindFirstFileW(Wide(Built("Data\\*")).c_str(), &found);
        if (search == INVALID_HANDLE_VALUE) return;
        do {
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
            data_.push_back("Data\\" + win32::Narrow(found.cFileName));
            CopyFileW(Wide(Built(data_.back())).c_str(), Wide(folder_.File(data_.back())).c_str(), FALSE);
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    ~ProgramCopy() {
        for (const std::string& file : data_) DeleteFileW(Wide(folder_.File(file)).c_str());
        RemoveDirectoryW(Wide(folder_.File("Data")).c_str());
    }
    const testsupport::TempFolder& folder() const { return folder_; }
    std::string Exe() const { return folder_.File("zel2.exe"); }

private:
    static std::wstring Wide(const std::string& path) { return win32::Widen(path); }
    static std::string Built(const std::string& file) { return std::string(KORVANE_PROGRAM_DIR) + "\\" + file; }
    testsupport::TempFolder folder_;
    std::vector<std::string> data_;  // the files copied into Data
};

// How the main window is expected after the start: on screen, or kept hidden
// ("Hide at startup").
enum class Start { Shown, Hidden };

// zel2.exe running from a program copy; ended (closed, or killed if it will
// not close) when this goes.
class RunningProgram {
public:
    static constexpr const char* kMainCaption = "Korvane 2.1.1 beta - by Ostrande";
    static constexpr const char* kSplashCaption = "Korvane 2";

    // With `terminal`, an inheritable handle on the test's console, started
    // from that console as from a terminal: attached to it, and writing to it.
    explicit RunningProgram(const ProgramCopy& copy, Start start = Start::Shown, HANDLE terminal = nullptr)
        : RunningProgram(copy.Exe(), copy.folder().path(), start, terminal) {}
    // `exe` started in `folder`, wherever it lies (an unpacked release).
    RunningProgram(const std::string& exe, const std::string& folder, Start start = Start::Shown,
                   HANDLE terminal = nullptr)
        : start_(start) {
        STARTUPINFOW si{};
        si.cb = sizeof si;
        if (terminal) {
            si.dwFlags = STARTF_USESTDHANDLES;
            si.hStdOutput = si.hStdError = terminal;
        }
        PROCESS_INFORMATION pi{};
        std::wstring commandLine = win32::Widen(Quoted(exe));
        // Otherwise without the test's console, as the desktop starts it.
        if (!CreateProcessW(win32::Widen(exe).c_str(), commandLine.data(), nullptr, nullptr, terminal != nullptr,
                            terminal ? 0 : DETACHED_PROCESS, nullptr, win32::Widen(folder).c_str(), &si, &pi))
            return;
        process_.Reset(pi.hProcess);
        win32::UniqueHandle thread(pi.hThread);
        id_ = pi.dwProcessId;
        window_ = WaitForWindow(30000);
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;
    ~RunningProgram() {
        // Every scenario ends with no handler of the program having failed.
        if (const long errors = UnhandledErrors(); errors > 0)
            ADD_FAILURE() << "zel2 counted " << errors << " exceptions that left a handler or a start-up step";
        if (!Close()) TerminateProcess(process_.get(), 1);
    }

    // Exceptions that left a handler or a start-up step of the running
    // program, as its main window answers; 0 once it has ended.
    long UnhandledErrors() const {
        if (!window_ || Ended()) return 0;
        DWORD_PTR count = 0;
        const UINT message = RegisterWindowMessageA("Korvane.UnhandledErrors");
        if (!SendMessageTimeoutA(window_, message, 0, 0, SMTO_ABORTIFHUNG, 5000, &count)) return 0;
        return static_cast<long>(count);
    }

    // The main window once the start-up is over and it answers (shown, unless
    // started hidden), or null.
    HWND window() const { return window_; }
    HANDLE process() const { return process_.get(); }
    DWORD id() const { return id_; }

    // Closes the window as its close box would; true once the process has ended.
    bool Close() {
        if (!process_) return true;
        if (window_) PostMessageA(window_, WM_CLOSE, 0, 0);
        return WaitForSingleObject(process_.get(), 10000) == WAIT_OBJECT_0;
    }

    // A top-level window of this process with `caption` exactly, shown or not, or null.
    HWND TopLevel(const char* caption) const {
        HWND w = nullptr;
        while ((w = FindWindowExA(nullptr, w, nullptr, caption)) != nullptr) {
            DWORD owner = 0;
            GetWindowThreadProcessId(w, &owner);
            if (owner == id_) return w;
        }
        return nullptr;
    }
    HWND Splash() const { return TopLevel(kSplashCaption); }

    // Whether the process has ended.
    bool Ended() const { return !process_ || WaitForSingleObject(process_.get(), 0) == WAIT_OBJECT_0; }

    // A round trip through the program's message loop.
    static bool Answers(HWND w) {
        DWORD_PTR ignored = 0;
        return SendMessageTimeoutA(w, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &ignored) != 0;
    }

    // The first child window of `className` whose text is `text`, or null.
    HWND Find(const char* className, const std::string& text) const { return FindIn(window_, className, text); }
    // The same below `parent`.
    static HWND FindIn(HWND parent, const char* className, const std::string& text) {
        return FindChild(parent, className, [&text](HWND w) { return TextOf(w) == text; });
    }

    // The first window of `className` below `parent`, whatever its text, or null.
    static HWND FindClassIn(HWND parent, const char* className) {
        return FindChild(parent, className, [](HWND) { return true; });
    }

    // The first window of `className` below `parent` that `matches`, or null.
    static HWND FindChild(HWND parent, const char* className, const std::function<bool(HWND)>& matches) {
        struct Search {
            const char* className;
            const std::function<bool(HWND)>* matches;
            HWND found;
        } search{className, &matches, nullptr};
        EnumChildWindows(
            parent,
            [](HWND w, LPARAM p) CALLBACK -> BOOL {
                auto* s = reinterpret_cast<Search*>(p);
                char name[64] = {};
                GetClassNameA(w, name, sizeof name);
                if (lstrcmpiA(name, s->className) != 0 || !(*s->matches)(w)) return TRUE;
                s->found = w;
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.found;
    }

    // Whether the window itself is marked visible, whatever its parents are:
    // a panel's own state while the whole window may be hidden.
    static bool MarkedVisible(HWND w) { return w && (GetWindowLongA(w, GWL_STYLE) & WS_VISIBLE) != 0; }

    // Text of a window of another process (WM_GETTEXT is marshalled for us).
    static std::string TextOf(HWND w) {
        char text[512] = {};
        SendMessageA(w, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
        return text;
    }

    // A slider moved as the user drags it: the position, then its notification.
    static void MoveSlider(HWND slider, int position) {
        SendMessageA(slider, TBM_SETPOS, TRUE, position);
        SendMessageA(GetParent(slider), WM_HSCROLL, MAKEWPARAM(TB_ENDTRACK, 0), reinterpret_cast<LPARAM>(slider));
    }

private:
    HWND WaitForWindow(DWORD ms) const {
        const ULONGLONG until = GetTickCount64() + ms;
        while (GetTickCount64() < until) {
            HWND w = TopLevel(kMainCaption);
            // A round trip through its message loop: the start-up is over.
            if (w && StartOver(w) && Answers(w)) return w;
            if (WaitForSingleObject(process_.get(), 50) == WAIT_OBJECT_0) return nullptr;
        }
        return nullptr;
    }

    // The window answers while its load still runs (the load lets events
    // through). A shown start is over once the window is on screen; a hidden
    // one once the splash, made hidden before the load, is shown or gone.
    bool StartOver(HWND main) const {
        if (start_ == Start::Shown) return IsWindowVisible(main);
        const HWND splash = Splash();
        return !splash || IsWindowVisible(splash);
    }

    Start start_;
    win32::UniqueHandle process_;
    DWORD id_ = 0;
    HWND window_ = nullptr;
};

}  // namespace e2e
