// Every label of every panel shows its whole text at 96, 120 and 144 DPI: the
// text measured with the label's own font and wrap rules fits its box, and a
// text that stands on one line at 96 DPI stands on one line at every DPI.
// The screen's DPI is fixed when a process starts (Wine reads LogPixels then),
// so the larger ones are checked by this program run again under each.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "metrics/mem_status.h"
#include "optimizer/ramdef.h"
#include "optimizer/translation.h"
#include "tests/support/screen_dpi.h"
#include "win32/gdi.h"

namespace optimizer {
namespace {

constexpr std::int64_t kMiB = 1024 * 1024;

// A big machine, so that the memory figures have their most digits.
class BigMachine final : public metrics::MemorySource {
public:
    void Read(metrics::MemoryStatus& s) override {
        s.dwTotalPhys = 131072 * kMiB;
        s.dwAvailPhys = 65535 * kMiB;
        s.dwTotalPageFile = 262144 * kMiB;
        s.dwAvailPageFile = 131071 * kMiB;
    }
};

struct Measured {
    RECT box{};      // where the text is drawn, in the label's client area
    SIZE oneLine{};  // the text on one line
    RECT wrapped{};  // the text broken at the box's width, as the label draws it, where it stands
    int lineHeight = 0;
    int internalLeading = 0;  // the rows above the tallest letters
};

Measured Measure(const Label& label, const std::string& text) {
    Measured m;
    GetClientRect(label.hwnd(), &m.box);
    if (label.Border()) InflateRect(&m.box, -1, -1);
    win32::WindowDC screen(nullptr);
    win32::MemoryDC dc(screen.get());
    win32::SelectScope font(dc.get(), reinterpret_cast<HGDIOBJ>(SendMessageA(label.hwnd(), WM_GETFONT, 0, 0)));
    TEXTMETRICA tm{};
    GetTextMetricsA(dc.get(), &tm);
    m.lineHeight = tm.tmHeight;
    RECT line{0, 0, 0, 0};
    DrawTextA(dc.get(), text.c_str(), -1, &line, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    m.oneLine = {line.right - line.left, line.bottom - line.top};
    RECT wrapped{0, 0, m.box.right - m.box.left, 0};
    DrawTextA(dc.get(), text.c_str(), -1, &wrapped, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    const int width = wrapped.right, height = wrapped.bottom;
    const int left = label.Alignment() == Align::Right    ? m.box.right - width
                     : label.Alignment() == Align::Centre ? m.box.left + (m.box.right - m.box.left - width) / 2
                                                          : m.box.left;
    m.wrapped = {left, m.box.top, left + width, m.box.top + height};
    m.internalLeading = tm.tmInternalLeading;
    return m;
}

// The labels whose boxes hold one line of their font: the form meant their
// text to stand on one line.
bool OneLineBox(const Measured& m) { return m.box.bottom - m.box.top < 2 * m.lineHeight; }

// The windowed controls beside `label` in its container (every one of them
// lies above the labels), but for the nested panels.
std::vector<HWND> WindowedSiblings(HWND label) {
    std::vector<HWND> siblings;
    for (HWND w = GetWindow(GetParent(label), GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
        char name[64] = {};
        GetClassNameA(w, name, sizeof name);
        if (w == label || Label::FromWindow(w) || std::string(name) == "KorvaneContainer") continue;
        if (GetWindowLongA(w, GWL_STYLE) & WS_VISIBLE) siblings.push_back(w);
    }
    return siblings;
}

RECT InParent(HWND window, RECT r) {
    MapWindowPoints(window, GetParent(window), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

std::string Text(const RECT& r) {
    char text[80] = {};
    std::snprintf(text, sizeof text, "(%ld, %ld)-(%ld, %ld)", static_cast<long>(r.left), static_cast<long>(r.top),
                  static_cast<long>(r.right), static_cast<long>(r.bottom));
    return text;
}

// Every label as the running program shows it after start-up (captions
// translated, the memory figures of a big machine), and the widest texts the
// program later puts in the ones it changes.
TEST(LabelFit, EveryLabelFitsItsBoxAtTheScreenDpi) {
    SetProcessDPIAware();
    RamDef window(nullptr);
    ASSERT_NE(window.hwnd(), nullptr);
    TranslateCaptions(window);
    BigMachine machine;
    metrics::MemoryStatus status;
    metrics::MemoryFigures figures;
    metrics::ReadMemoryStatus(window, machine, status, figures);

    struct Shown {
        std::string name, text;
    };
    std::vector<Shown> shown;
    for (const ControlEntry& e : window.ControlsInOrder())
        if (e.kind == Kind::Label) shown.push_back({e.name, window.Named<optimizer::Label>(e.name).Caption()});
    const Shown later[] = {
        {"LabCPU", "CPU used:    100%"},        {"Lab_cfg_RAM", "90 %"},
        {"Lab_cfg_CPU", "50 %"},               {"LabCaricoRAM", "RAM load / 60 sec."},
        {"LabCaricoCPU", "CPU load / 60 sec."}, {"LabAttivoSysXp", "Not Active"},
        {"LabAttivoSys98", "Not Active"},      {"LabAttivoCache", "Not Active"},
        {"LabAttivoWebXp", "Not Active"},      {"LabAttivoWeb98", "Not Active"},
        {"LabAttivoLanXp", "Not Active"},      {"LabAttivoLan98", "Not Active"},
    };
    ASSERT_GT(shown.size(), 60u);

    const int dpi = window.dpi();
    std::printf("the window is built at %d DPI\n", dpi);
    shown.insert(shown.end(), std::begin(later), std::end(later));
    for (const Shown& s : shown) {
        Label& label = window.Named<optimizer::Label>(s.name);
        label.SetCaption(s.text);
        const Measured m = Measure(label, s.text);
        const int boxWidth = m.box.right - m.box.left, boxHeight = m.box.bottom - m.box.top;
        const std::string where = s.name + " \"" + s.text + "\" at " + std::to_string(dpi) + " DPI in a box of " +
                                  std::to_string(boxWidth) + " x " + std::to_string(boxHeight) + " pixels";
        if (OneLineBox(m)) {
            EXPECT_LE(m.oneLine.cx, boxWidth) << where << ": one line is " << m.oneLine.cx << " pixels wide";
            EXPECT_LE(m.lineHeight, boxHeight) << where << ": a line is " << m.lineHeight << " pixels high";
        } else {
            EXPECT_LE(m.wrapped.right - m.wrapped.left, boxWidth) << where;
            EXPECT_LE(m.wrapped.bottom - m.wrapped.top, boxHeight)
                << where << ": " << (m.wrapped.bottom - m.wrapped.top) / m.lineHeight << " lines";
        }
        // Nothing windowed lies over the text's letters (a gauge may touch
        // the empty rows above them, as on the form).
        RECT letters = m.wrapped;
        letters.top += m.internalLeading;
        const RECT text = InParent(label.hwnd(), letters);
        for (HWND other : WindowedSiblings(label.hwnd())) {
            RECT r{}, common{};
            GetWindowRect(other, &r);
            MapWindowPoints(nullptr, GetParent(other), reinterpret_cast<POINT*>(&r), 2);
            char kind[64] = {};
            GetClassNameA(other, kind, sizeof kind);
            EXPECT_FALSE(IntersectRect(&common, &text, &r))
                << where << ": its text at " << Text(text) << " lies under the " << kind << " at " << Text(r);
        }
    }
}

// Runs one test of this program in a new process; its exit code and output.
struct ChildRun {
    DWORD exitCode = 1;
    std::string output;
};

ChildRun RunThisProgram(const std::string& filter) {
    char self[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE readEnd = nullptr, writeEnd = nullptr;
    ChildRun run;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) return run;
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdOutput = writeEnd;
    si.hStdError = writeEnd;
    si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    PROCESS_INFORMATION pi{};
    std::string commandLine = self;
    commandLine.insert(commandLine.begin(), '"');
    commandLine += "\" --gtest_filter=";
    commandLine += filter;
    const bool started =
        CreateProcessA(self, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi) != FALSE;
    CloseHandle(writeEnd);
    if (started) {
        char chunk[4096];
        DWORD got = 0;
        while (ReadFile(readEnd, chunk, sizeof chunk, &got, nullptr) && got) run.output.append(chunk, got);
        WaitForSingleObject(pi.hProcess, 60000);
        GetExitCodeProcess(pi.hProcess, &run.exitCode);
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
    }
    CloseHandle(readEnd);
    return run;
}

// A caption that changes tick after tick keeps the width of its own text on
// one line, whether only its digits changed, its length, or its letters.
TEST(LabelFit, ATextChangedStepByStepKeepsItsOwnWidth) {
    SetProcessDPIAware();
    RamDef window(nullptr);
    ASSERT_NE(window.hwnd(), nullptr);
    Label& label = window.Named<optimizer::Label>("LabRAM");
    const char* steps[] = {
        "RAM used: 638 MB           3 %",   "RAM used: 640 MB           4 %",   // digits only
        "RAM used: 1111 MB           1 %",  "RAM used: 8888 MB           8 %",  // longer, then digits only
        "RAM used: 8888 MB           8 %",  "RAM used: WWWW MB           W %",  // the same, then letters
        "RAM used: 1111 MB           1 %",  "RAM used: 11.1 MB           1 %",  // digits back, a point
        "RAM used: 0 MB",
    };
    for (const char* text : steps) {
        label.SetCaption(text);
        const Measured m = Measure(label, text);
        ASSERT_TRUE(OneLineBox(m));
        const RECT box = label.TextBox();
        EXPECT_EQ(m.oneLine.cx + (label.Border() ? 2 : 0), box.right - box.left) << "\"" << text << "\"";
    }
}

TEST(LabelFit, EveryLabelFitsItsBoxAt120And144Dpi) {
    for (DWORD dpi : {120u, 144u}) {
        testsupport::ScreenDpiForNewPrograms scaled(dpi);
        const ChildRun run = RunThisProgram("LabelFit.EveryLabelFitsItsBoxAtTheScreenDpi");
        // The check ran, at the DPI asked for, and passed.
        const bool ran = run.output.find("built at " + std::to_string(dpi) + " DPI") != std::string::npos;
        const bool passed = run.output.find("[  PASSED  ] 1 test.") != std::string::npos;
        EXPECT_TRUE(run.exitCode == 0 && ran && passed) << "at " << dpi << " DPI:\n" << run.output;
    }
}

}  // namespace
}  // namespace optimizer
