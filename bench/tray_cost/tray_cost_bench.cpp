// What keeping the program open costs, at the High interval (a tick every
// 500 ms), in two runs of the same length, each with its programs side by side:
// - zel2 hidden in the tray ("Hide at startup") beside a bare tray meter, the
//   floor: a hidden window that reads the same two figures at the same pace
//   and keeps a tray icon following the load, nothing else;
// - zel2 shown on its RAM panel beside the task manager on its Performance
//   page, a bare window that only pumps messages, and the bare tray meter
//   again: what zel2 must carry whether it draws or not (the readings, the
//   tray traffic, the DLLs of the status bar and the tray), so that the
//   figures show how much of zel2's cost is its own.
// For each program: processor time (to the nanosecond where the kernel's
// scheduler can be read) and resident memory; then
// one comparison line per run with the figures, the ratio and the goal.
// Optional argument: the seconds to measure each run (60).
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "bench/common/bench_util.h"
#include "bench/tray_cost/launched_program.h"
#include "bench/tray_cost/process_meter.h"
#include "bench/tray_cost/program_copy.h"
#include "bench/tray_cost/program_drivers.h"
#include "bench/tray_cost/scheduler_time.h"

namespace {

constexpr char kTaskManager[] = "C:\\windows\\system32\\taskmgr.exe";
constexpr DWORD kStartMs = 30000;
constexpr DWORD kSettleMs = 3000;  // start-up work is not what keeping a program open costs
constexpr double kDefaultSeconds = 60;
constexpr char kMainCaption[] = "Korvane 2.1.1 beta - by Ostrande";
constexpr char kTrayMeterCaption[] = "Bare tray meter";
// Hidden at start, a tick every 500 ms.
constexpr char kHiddenSettings[] = "[settings]\r\nscheck3=1\r\nsoption3=True\r\n";
constexpr double kTrayCpuGoal = 1.2;            // times the bare tray meter's
constexpr double kTrayExtraMemoryGoalMb = 3;    // beyond the bare tray meter
constexpr double kShownCpuGoal = 1.0 / 3;       // of the task manager's
constexpr double kShownExtraMemoryGoalMb = 5;   // beyond the bare window
constexpr double kMb = 1024.0 * 1024.0;

struct Row {
    const char* label;
    DWORD process;
    double cpuFirst = -1, cpuLast = -1;
    int unixProcess = 0;  // the same program as the kernel's scheduler sees it, where it can
    double fineFirst = -1, fineLast = -1;
    std::vector<double> resident;

    void Take(const traycost::ProcessTable& table) {
        const auto it = table.find(process);
        if (it == table.end()) return;
        if (cpuFirst < 0) {
            cpuFirst = it->second.cpuSeconds;
            unixProcess = traycost::UnixProcessOf(it->second.image);
        }
        cpuLast = it->second.cpuSeconds;
        resident.push_back(it->second.residentBytes);
        const double fine = traycost::SchedulerSeconds(unixProcess);
        if (fine >= 0 && fineFirst < 0) fineFirst = fine;
        if (fine >= 0) fineLast = fine;
    }
    bool measured() const { return cpuFirst >= 0 && !resident.empty(); }
    bool fine() const { return fineFirst >= 0; }
    // To the nanosecond where the scheduler's count was read, else in clock ticks.
    double cpu() const { return fine() ? fineLast - fineFirst : cpuLast - cpuFirst; }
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

// Reads the process list once a second for `seconds` and gives each row its
// share; the seconds that really passed.
double Measure(traycost::ProcessMeter& meter, traycost::ProcessTable table, std::vector<Row>& rows,
               double seconds) {
    const double start = bench::NowSeconds();
    for (Row& r : rows) r.Take(table);
    for (int second = 1; second <= static_cast<int>(seconds + 0.5); ++second) {
        const double wait = start + second - bench::NowSeconds();
        if (wait > 0) Sleep(static_cast<DWORD>(wait * 1000));
        table = meter.Read();
        for (Row& r : rows) r.Take(table);
    }
    return bench::NowSeconds() - start;
}

void PrintRow(const Row& r, double seconds) {
    if (!r.measured()) {
        std::printf("%-36s %s\n", r.label, "not measured (it ended?)");
        return;
    }
    std::printf("%-36s %8.1f %10.3f %9.1f %9.1f   %8.0f\n", r.label, r.cpu() * 1000, r.cpu() / seconds * 1000,
                r.residentMb(), r.peakMb(), (r.cpuLast - r.cpuFirst) * 1000);
}

void PrintTable(const char* title, const std::vector<Row>& rows, double elapsed) {
    std::printf("\n%s: %.1f s side by side, after %.0f s to settle\n", title, elapsed, kSettleMs / 1000.0);
    std::printf("%-36s %8s %10s %9s %9s   %8s\n", "program", "CPU ms", "CPU ms/s", "RSS MB", "peak MB",
                "ticks ms");
    for (const Row& r : rows) PrintRow(r, elapsed);
}

const char* Verdict(bool met) { return met ? "met" : "NOT met"; }

// "= 1.60 x <other> (goal <= 1.2 x, NOT met)"; the times are counted in steps
// of the system's clock tick, so a run too short to see the other's shows no ratio.
std::string CpuRatio(double zel2Ms, double otherMs, const char* other, double goal) {
    char text[160];
    if (otherMs <= 0) {
        std::snprintf(text, sizeof text, "against 0 ms of the %s: no ratio (goal <= %.2f x; measure longer)", other,
                      goal);
        return text;
    }
    const double ratio = zel2Ms / otherMs;
    // Rounded as printed, so that a ratio shown equal to the goal meets it.
    const bool met = std::round(ratio * 100) <= std::round(goal * 100);
    std::snprintf(text, sizeof text, "= %.2f x %s (goal <= %.2f x, %s)", ratio, other, goal, Verdict(met));
    return text;
}

// Every program's shown windows gone (a splash closes on its timer), or false after `ms`.
bool WaitUntilHidden(DWORD process, DWORD ms) {
    const ULONGLONG until = GetTickCount64() + ms;
    while (!traycost::ShownTopLevelWindows(process).empty()) {
        if (GetTickCount64() >= until) return false;
        Sleep(50);
    }
    return true;
}

// The names in `a` that `b` lacks, with blanks between; "none" when there are none.
std::string Missing(const std::set<std::string>& a, const std::set<std::string>& b) {
    std::string names;
    for (const std::string& name : a)
        if (!b.count(name)) names += (names.empty() ? "" : " ") + name;
    return names.empty() ? "none" : names;
}

struct Comparison {
    bool measured = false;
    double zel2CpuMs = 0, otherCpuMs = 0, zel2Mb = 0, extraMb = 0;
    // Shown only: the bare tray meter's CPU and its resident memory over the bare window.
    bool meterMeasured = false;
    double meterCpuMs = 0, meterExtraMb = 0;
};

// zel2 hidden in the tray beside the bare tray meter. Both end before it returns:
// zel2 runs one copy at a time.
int RunHidden(const traycost::KillOnCloseJob& job, traycost::ProcessMeter& meter, double seconds,
              Comparison& result) {
    const traycost::ProgramCopy copy(KORVANE_PROGRAM_DIR, "Korvane Tray Cost", kHiddenSettings);
    if (!copy.ready()) return Fail(("could not copy zel2 to " + copy.folder()).c_str());
    const std::string benchFolder = OwnFolder();
    traycost::LaunchedProgram zel2(job, copy.exe(), copy.folder());
    traycost::LaunchedProgram floor(job, benchFolder + "/tray_cost_bare_tray_meter.exe", benchFolder);
    for (const traycost::LaunchedProgram* p : {&zel2, &floor})
        if (!p->running()) return Fail(("could not start " + p->exe()).c_str());
    const HWND zel2Main = zel2.WaitForTopLevel(kMainCaption, kStartMs);
    const HWND floorWindow = floor.WaitForTopLevel(kTrayMeterCaption, kStartMs);
    if (!zel2Main) return Fail("hidden zel2 made no main window");
    if (!floorWindow) return Fail("the bare tray meter made no window");
    if (!WaitUntilHidden(zel2.id(), kStartMs)) return Fail("zel2 started with \"Hide at startup\" kept a window shown");
    Sleep(kSettleMs);

    traycost::ProcessTable table = meter.Read();
    if (table.empty()) return Fail("the process list could not be read");
    std::vector<Row> rows = {{"zel2 (hidden in the tray, High)", zel2.id()},
                             {"bare tray meter (500 ms)", floor.id()},
                             {"explorer (desktop, taskbar, tray)", ProcessByImage(table, L"explorer.exe")}};
    const double elapsed = Measure(meter, table, rows, seconds);
    const HWND pic1 = traycost::FindChildWindow(zel2Main, "KorvanePictureBox", "Pic1");
    const bool zel2Icon = pic1 && traycost::NotificationAreaHolds(pic1, 1);
    const bool floorIcon = traycost::NotificationAreaHolds(floorWindow, 1);
    const bool shot = traycost::SaveScreen(TRAY_COST_HIDDEN_SCREENSHOT);
    const std::set<std::string> zel2Modules = traycost::LoadedModules(zel2.id());
    const std::set<std::string> floorModules = traycost::LoadedModules(floor.id());

    PrintTable("Hidden in the tray", rows, elapsed);
    std::printf("tray icons held: zel2 %s, bare tray meter %s\n", zel2Icon ? "yes" : "no", floorIcon ? "yes" : "no");
    std::printf("modules zel2 has loaded (%zu) beyond the bare tray meter's (%zu): %s\n", zel2Modules.size(),
                floorModules.size(), Missing(zel2Modules, floorModules).c_str());
    std::printf("modules the bare tray meter has loaded beyond zel2's: %s\n", Missing(floorModules, zel2Modules).c_str());
    const std::string caption = traycost::ChildTextStartingWith(zel2Main, "CPU load / ");
    std::printf("zel2's processor graph caption: \"%s\"\n", caption.c_str());
    if (shot) std::printf("screen at the end: %s\n", TRAY_COST_HIDDEN_SCREENSHOT);
    const Row &z = rows[0], &f = rows[1];
    if (z.measured() && f.measured()) {
        result = {true, z.cpu() * 1000, f.cpu() * 1000, z.residentMb(), z.residentMb() - f.residentMb()};
    }
    return 0;
}

// zel2 shown on its RAM panel beside the task manager and the bare window.
int RunShown(const traycost::KillOnCloseJob& job, traycost::ProcessMeter& meter, double seconds,
             Comparison& result) {
    const std::string programFolder = KORVANE_PROGRAM_DIR;
    const std::string benchFolder = OwnFolder();
    traycost::LaunchedProgram zel2(job, programFolder + "/zel2.exe", programFolder);
    traycost::LaunchedProgram taskManager(job, kTaskManager, "");
    traycost::LaunchedProgram bare(job, benchFolder + "/tray_cost_bare.exe", benchFolder);
    traycost::LaunchedProgram trayMeter(job, benchFolder + "/tray_cost_bare_tray_meter.exe", benchFolder);
    for (const traycost::LaunchedProgram* p : {&zel2, &taskManager, &bare, &trayMeter})
        if (!p->running()) return Fail(("could not start " + p->exe()).c_str());

    const HWND taskWindow = taskManager.WaitForMainWindow(kStartMs);
    const HWND bareWindow = bare.WaitForMainWindow(kStartMs);
    if (!taskWindow || !bareWindow) return Fail("the task manager or the bare window showed no window");
    if (!trayMeter.WaitForTopLevel(kTrayMeterCaption, kStartMs)) return Fail("the bare tray meter made no window");
    // On the Program Options panel, hidden behind the RAM panel; its window is zel2's main window.
    const HWND high = traycost::WaitForButton(zel2.id(), "High", kStartMs);
    if (!high) return Fail("zel2 showed no option button \"High\"");
    if (!traycost::ClickOption(high)) return Fail("zel2's option button \"High\" could not be selected");
    const HWND zel2Window = GetAncestor(high, GA_ROOT);
    if (!traycost::ShowPerformancePage(taskWindow)) return Fail("the task manager's Performance page did not show");
    Arrange(zel2Window, taskWindow, bareWindow);
    Sleep(kSettleMs);

    traycost::ProcessTable table = meter.Read();
    if (table.empty()) return Fail("the process list could not be read");
    std::vector<Row> rows = {{"zel2 (RAM panel, High: 500 ms)", zel2.id()},
                             {"taskmgr (Performance page)", taskManager.id()},
                             {"bare Win32 window", bare.id()},
                             {"bare tray meter (500 ms, hidden)", trayMeter.id()},
                             {"explorer (desktop, taskbar, tray)", ProcessByImage(table, L"explorer.exe")}};
    const double elapsed = Measure(meter, table, rows, seconds);
    const bool shot = traycost::SaveScreen(TRAY_COST_SCREENSHOT);

    PrintTable("Shown on the RAM panel", rows, elapsed);
    // Once zel2 applies the interval, its graph caption reads "CPU load / 30 sec.".
    const std::string caption = traycost::ChildTextStartingWith(zel2Window, "CPU load / ");
    std::printf("zel2's processor graph caption: \"%s\"\n", caption.c_str());
    if (shot) std::printf("screen at the end: %s\n", TRAY_COST_SCREENSHOT);
    const Row &z = rows[0], &t = rows[1], &b = rows[2], &m = rows[3];
    if (z.measured() && t.measured() && b.measured()) {
        result = {true, z.cpu() * 1000, t.cpu() * 1000, z.residentMb(), z.residentMb() - b.residentMb()};
        if (m.measured()) {
            result.meterMeasured = true;
            result.meterCpuMs = m.cpu() * 1000;
            result.meterExtraMb = m.residentMb() - b.residentMb();
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::max(1.0, std::atof(argv[1])) : kDefaultSeconds;
    traycost::KillOnCloseJob job;
    if (!job) return Fail("no job object to hold the programs");
    const auto meter = traycost::SystemProcessMeter();

    std::printf("Keeping a program open, at the High interval (a tick every 500 ms)\n");
    std::printf("(CPU: time on a processor of all the program's threads, to the nanosecond as the kernel's\n"
                " scheduler counts it; \"ticks ms\": the same in the process list's steps of 10 ms;\n"
                " RSS: resident set, median of 1 s samples;\n"
                " explorer's share is common to all: the taskbar draws every program's tray icon)\n");
    Comparison hidden, shown;
    if (const int rc = RunHidden(job, *meter, seconds, hidden)) return rc;
    if (const int rc = RunShown(job, *meter, seconds, shown)) return rc;

    std::printf("\n");
    if (hidden.measured) {
        std::printf("hidden in the tray: zel2 CPU %.1f ms %s; resident %.1f MB = %+.1f MB over it "
                    "(goal <= +%.0f MB, %s)\n",
                    hidden.zel2CpuMs,
                    CpuRatio(hidden.zel2CpuMs, hidden.otherCpuMs, "bare tray meter", kTrayCpuGoal).c_str(),
                    hidden.zel2Mb, hidden.extraMb, kTrayExtraMemoryGoalMb,
                    Verdict(hidden.extraMb <= kTrayExtraMemoryGoalMb));
    } else {
        std::printf("hidden in the tray: not measured (a program ended?)\n");
    }
    if (shown.measured) {
        std::printf("shown on the RAM panel: zel2 CPU %.1f ms %s; resident %.1f MB = %+.1f MB over a bare window "
                    "(goal <= +%.0f MB, %s)\n",
                    shown.zel2CpuMs, CpuRatio(shown.zel2CpuMs, shown.otherCpuMs, "taskmgr", kShownCpuGoal).c_str(),
                    shown.zel2Mb, shown.extraMb, kShownExtraMemoryGoalMb,
                    Verdict(shown.extraMb <= kShownExtraMemoryGoalMb));
        if (shown.meterMeasured && shown.otherCpuMs > 0) {
            // How much of it zel2 would cost with nothing drawn: the floor's share and zel2's own.
            std::printf("  of which what the bare tray meter costs (same readings and tray traffic, same DLLs, nothing "
                        "drawn): CPU %.1f ms = %.2f x taskmgr; resident %+.1f MB over a bare window\n",
                        shown.meterCpuMs, shown.meterCpuMs / shown.otherCpuMs, shown.meterExtraMb);
            std::printf("  and zel2's own beyond it (drawing the panel, its code and data): CPU %.1f ms = %.2f x "
                        "taskmgr; resident %+.1f MB\n",
                        shown.zel2CpuMs - shown.meterCpuMs, (shown.zel2CpuMs - shown.meterCpuMs) / shown.otherCpuMs,
                        shown.extraMb - shown.meterExtraMb);
        }
    } else {
        std::printf("shown on the RAM panel: not measured (a program ended?)\n");
    }
    return 0;
}
