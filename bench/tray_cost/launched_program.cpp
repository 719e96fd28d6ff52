/*
 * Starts benchmarked programs suspended inside a kill-on-close job, finds their windows and ends
 * them. ShownTopLevelWindows fills a WindowSearch through CollectTopLevel. WaitForMainWindow polls
 * that list, while WaitForTopLevel looks a window up by caption and remembers it in hiddenMain_.
 * End posts WM_CLOSE to the shown windows and that remembered one, then terminates the process if
 * it outlives the wait.
 */
#include "bench/tray_cost/launched_program.h"

#include <tlhelp32.h>

#include <algorithm>
#include <cctype>

namespace traycost {

namespace {

struct WindowSearch {
    DWORD process;
    std::vector<HWND> found;
};

// EnumWindows calls this for each top-level window; it keeps only visible, unowned windows of
// search.process, and returning TRUE lets the enumeration go on to the end.
BOOL CALLBACK CollectTopLevel(HWND window, LPARAM context) {
    auto& search = *reinterpret_cast<WindowSearch*>(context);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search.process && IsWindowVisible(window) && !GetWindow(window, GW_OWNER))
        search.found.push_back(window);
    return TRUE;
}

}  // namespace

std::vector<HWND> ShownTopLevelWindows(DWORD process) {
    WindowSearch search{process, {}};
    EnumWindows(CollectTopLevel, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::set<std::string> LoadedModules(DWORD process) {
    std::set<std::string> names;
    // A snapshot that cannot be taken, for instance of a process that has already exited, gives an
    // empty set.
    const win32::UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPMODULE | TH32CS_SNAPMODULE32, process));
    if (!snapshot) return names;
    MODULEENTRY32 module{};
    module.dwSize = sizeof module;
    for (BOOL more = Module32First(snapshot.get(), &module); more; more = Module32Next(snapshot.get(), &module)) {
        std::string name = module.szModule;
        // Lower case lets callers compare names regardless of case, e.g. "KERNEL32.DLL" is stored
        // as "kernel32.dll".
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        names.insert(name);
    }
    return names;
}

// When the limit cannot be set the handle is dropped, so the job tests false and the constructor
// below terminates the program rather than let it run outside the job.
KillOnCloseJob::KillOnCloseJob() : job_(CreateJobObjectA(nullptr, nullptr)) {
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (job_ && !SetInformationJobObject(job_.get(), JobObjectExtendedLimitInformation, &limits, sizeof limits))
        job_.Reset();
}

LaunchedProgram::LaunchedProgram(const KillOnCloseJob& job, const std::string& exe, const std::string& folder)
    : exe_(exe) {
    STARTUPINFOA si{sizeof si};
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = SW_SHOWNOACTIVATE;
    PROCESS_INFORMATION pi{};
    // The path is quoted so that one with spaces stays a single argument; CreateProcessA may write
    // into this buffer, hence a mutable string.
    std::string commandLine = "\"" + exe + "\"";
    // Suspended until it is in the job, so that nothing it starts escapes it.
    if (!CreateProcessA(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr,
                        folder.empty() ? nullptr : folder.c_str(), &si, &pi))
        return;
    process_.Reset(pi.hProcess);
    win32::UniqueHandle thread(pi.hThread);
    id_ = pi.dwProcessId;
    // A process that cannot join the job is terminated and its handle dropped, so running()
    // reports false.
    if (!job || !AssignProcessToJobObject(job.get(), process_.get())) {
        TerminateProcess(process_.get(), 1);
        WaitForSingleObject(process_.get(), 5000);
        process_.Reset();
        return;
    }
    ResumeThread(thread.get());
}

bool LaunchedProgram::running() const {
    return process_ && WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT;
}

HWND LaunchedProgram::WaitForMainWindow(DWORD ms) const {
    const ULONGLONG until = GetTickCount64() + ms;
    // Polls every 50 ms; each reply may take up to 5 s, so the whole wait can run past `ms`.
    while (running() && GetTickCount64() < until) {
        for (HWND window : ShownTopLevelWindows(id_)) {
            DWORD_PTR ignored = 0;
            // A round trip through its message loop: it has painted once and answers.
            if (SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &ignored)) return window;
        }
        Sleep(50);
    }
    return nullptr;
}

HWND LaunchedProgram::WaitForTopLevel(const char* caption, DWORD ms) {
    const ULONGLONG until = GetTickCount64() + ms;
    while (running() && GetTickCount64() < until) {
        // With no parent, FindWindowExA walks the top-level windows with this caption, each call
        // continuing after the previous match, hidden ones included.
        for (HWND window = nullptr; (window = FindWindowExA(nullptr, window, nullptr, caption)) != nullptr;) {
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            DWORD_PTR ignored = 0;
            if (owner == id_ && SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &ignored))
                return hiddenMain_ = window;
        }
        Sleep(50);
    }
    return nullptr;
}

void LaunchedProgram::End(DWORD ms) {
    if (!process_) return;
    if (running()) {
        std::vector<HWND> windows = ShownTopLevelWindows(id_);
        // The remembered window is added only when it is not already shown, so it is not asked
        // twice.
        if (hiddenMain_ && std::find(windows.begin(), windows.end(), hiddenMain_) == windows.end())
            windows.push_back(hiddenMain_);
        for (HWND window : windows) PostMessageA(window, WM_CLOSE, 0, 0);
        // Posting rather than sending means a hung program cannot block End.
        if (WaitForSingleObject(process_.get(), ms) != WAIT_OBJECT_0) {
            TerminateProcess(process_.get(), 1);
            WaitForSingleObject(process_.get(), 5000);
        }
    }
    process_.Reset();
}

}  // namespace traycost
