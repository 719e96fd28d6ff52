// What keeping the program open costs. Side by side for the same time: zel2
// on its RAM panel with the High interval (a tick every 500 ms), the task
// manager on its Performance page, and a bare window that only pumps messages.
// For each: processor time (user + kernel) and resident memory, then zel2's
// share of the task manager's processor time and its memory beyond the bare
// window, beside the goals. Optional argument: the seconds to measure (30).
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/common/bench_util.h"
#include "bench/tray_cost/launched_program.h"
#include "bench/tray_cost/process_meter.h"
#include "bench/tray_cost/program_drivers.h"

namespace {

constexpr char kTaskManager[] = "C:\\windows\\system32\\taskmgr.exe";
constexpr DWORD kStartMs = 30000;
constexpr DWORD kSettleMs = 3000;  // start-up work is not what keeping a program open costs
constexpr double kDefaultSeconds = 30;
constexpr double kCpuShareGoal = 1.0 / 3;  // of the task manager's
constexpr double kExtraMemoryGoalMb = 5;   // beyond the bare window
constexpr double kMb = 1024.0 * 1024.0;

struct Row {
    const char* label;
    DWORD process;
    double cpuFirst = -1, cpuLast = -1;
    std::vector<double> resident;

    void Take(const traycost::ProcessTable& table) {
        const auto it = table.find(process);
        if (it == table.end()) return;
        if (cpuFirst < 0) cpuFirst = it->second.cpuSeconds;
        cpuLast = it->second.cpuSeconds;
        resident.push_back(it->second.residentBytes);
    }
    bool measured() const { return cpuFirst >= 0 && !resident.empty(); }
    double cpu() const { return cpuLast - cpuFirst; }
    double residentMb() const { return bench::Median(resident) / kMb; }
    double peakMb() const { return *std::max_element(resident.begin(), resident.end()) / kMb; }
};

std::string OwnFolder() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder = path;
    return folder.substr(0, folder.find_last_of("\\/"));
}

DWORD ProcessByImage(const traycost::ProcessTable& table, const wchar_t* image) {
    for (const auto& [id, use] : table)
        if (_wcsicmp(use.image.c_str(), image) == 0) return id;
    return 0;
}

// zel2 at the top left, the task manager beside it, the bare window below it:
// all three on screen, so each draws what it would draw for a user.
void Arrange(HWND zel2, HWND taskManager, HWND bare) {
    RECT z{}, t{};
    GetWindowRect(zel2, &z);
    GetWindowRect(taskManager, &t);
    const int screen = GetSystemMetrics(SM_CXSCREEN);
    const UINT flags = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
    SetWindowPos(zel2, nullptr, 0, 0, 0, 0, flags);
    const int right = std::min<int>(z.right - z.left, std::max<int>(0, screen - (t.right - t.left)));
    SetWindowPos(taskManager, nullptr, right, 0, 0, 0, flags);
    SetWindowPos(bare, nullptr, right, t.bottom - t.top, 0, 0, flags);
}

int Fail(const char* what) {
    std::fprintf(stderr, "tray_cost: %s\n", what);
    return 1;
}

void PrintRow(const Row& r, double seconds) {
    if (!r.measured()) {
        std::printf("%-36s %s\n", r.label, "not measured (it ended?)");
        return;
    }
    std::printf("%-36s %8.2f %10.2f %9.1f %9.1f\n", r.label, r.cpu(), r.cpu() / seconds * 1000, r.residentMb(),
                r.peakMb());
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::max(1.0, std::atof(argv[1])) : kDefaultSeconds;
    traycost::KillOnCloseJob job;
    if (!job) return Fail("no job object to hold the programs");

    const std::string programFolder = KORVANE_PROGRAM_DIR;
    const std::string benchFolder = OwnFolder();
    traycost::LaunchedProgram zel2(job, programFolder + "/zel2.exe", programFolder);
    traycost::LaunchedProgram taskManager(job, kTaskManager, "");
    traycost::LaunchedProgram bare(job, benchFolder + "/tray_cost_bare.exe", benchFolder);
    for (const traycost::LaunchedProgram* p : {&zel2, &taskManager, &bare})
        if (!p->running()) return Fail(("could not start " + p->exe()).c_str());

    const HWND taskWindow = taskManager.WaitForMainWindow(kStartMs);
    const HWND bareWindow = bare.WaitForMainWindow(kStartMs);
    if (!taskWindow || !bareWindow) return Fail("the task manager or the bare window showed no window");
    // On the Program Options panel, hidden behind the RAM panel; its window is zel2's main window.
    const HWND high = traycost::WaitForButton(zel2.id(), "High", kStartMs);
    if (!high) return Fail("zel2 showed no option button \"High\"");
    if (!traycost::ClickOption(high)) return Fail("zel2's option button \"High\" could not be selected");
    const HWND zel2Window = GetAncestor(high, GA_ROOT);
    if (!traycost::ShowPerformancePage(taskWindow)) return Fail("the task manager's Performance page did not show");
    Arrange(zel2Window, taskWindow, bareWindow);
    Sleep(kSettleMs);

    const auto meter = traycost::SystemProcessMeter();
    traycost::ProcessTable table = meter->Read();
    if (table.empty()) return Fail("the process list could not be read");
    std::vector<Row> rows = {{"zel2 (RAM panel, High: 500 ms)", zel2.id()},
                             {"taskmgr (Performance page)", taskManager.id()},
                             {"bare Win32 window", bare.id()},
                             {"explorer (desktop, taskbar, tray)", ProcessByImage(table, L"explorer.exe")}};
    const double start = bench::NowSeconds();
    for (Row& r : rows) r.Take(table);
    for (int second = 1; second <= static_cast<int>(seconds + 0.5); ++second) {
        const double wait = start + second - bench::NowSeconds();
        if (wait > 0) Sleep(static_cast<DWORD>(wait * 1000));
        table = meter->Read();
        for (Row& r : rows) r.Take(table);
    }
    const double elapsed = bench::NowSeconds() - start;
    const bool shot = traycost::SaveScreen(TRAY_COST_SCREENSHOT);

    std::printf("Keeping a program open: %.1f s side by side, after %.0f s to settle\n", elapsed, kSettleMs / 1000.0);
    std::printf("(processor time: user + kernel of each Windows process; RSS: resident set, median of 1 s samples)\n");
    std::printf("%-36s %8s %10s %9s %9s\n", "program", "CPU s", "CPU ms/s", "RSS MB", "peak MB");
    for (const Row& r : rows) PrintRow(r, elapsed);
    const Row &z = rows[0], &t = rows[1], &b = rows[2];
    if (z.measured() && t.measured() && b.measured()) {
        const double share = t.cpu() > 0 ? z.cpu() / t.cpu() : 0;
        const double extra = z.residentMb() - b.residentMb();
        std::printf("zel2 CPU / taskmgr CPU   %6.2f      goal: at most %.2f   %s\n", share, kCpuShareGoal,
                    share <= kCpuShareGoal ? "met" : "NOT met");
        std::printf("zel2 RSS - bare RSS      %6.1f MB   goal: at most %.0f MB   %s\n", extra, kExtraMemoryGoalMb,
                    extra <= kExtraMemoryGoalMb ? "met" : "NOT met");
    }
    std::printf("explorer's share is common to all three: the taskbar draws every program's tray icon.\n");
    // Once zel2 applies the interval, its graph caption reads "CPU load / 30 sec.".
    const std::string caption = traycost::ChildTextStartingWith(zel2Window, "CPU load / ");
    std::printf("zel2's processor graph caption: \"%s\"\n", caption.c_str());
    if (shot) std::printf("screen at the end: %s\n", TRAY_COST_SCREENSHOT);
    return 0;
}
