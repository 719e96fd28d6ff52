#pragma once
// An optimizer window with its controller on a machine the test makes up:
// memory, processor, clock, message boxes, program starts, purge buffers, the
// notification area and the tray pictures are all fakes that record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/startup.h"
#include "controls/my_button.h"
#include "metrics/cpu_sampler.h"
#include "optimizer/controller.h"
#include "optimizer/ramdef.h"
#include "tests/support/modal_loop.h"

namespace optimizer::testing {

constexpr std::int64_t kMiB = 1024 * 1024;

// Physical memory of `totalMiB` with a load of `ramLoad` percent in use.
class FakeMemory final : public metrics::MemorySource {
public:
    std::int64_t total = 1000 * kMiB;
    std::int64_t avail = 500 * kMiB;
    void SetLoad(int ramLoad, std::int64_t totalBytes = 1000 * kMiB) {
        total = totalBytes;
        avail = totalBytes - totalBytes * ramLoad / 100;
    }
    void Read(metrics::MemoryStatus& s) override {
        s.dwTotalPhys = total;
        s.dwAvailPhys = avail;
        s.dwTotalPageFile = 2 * total;
        s.dwAvailPageFile = total;
    }
};

// Answers the next queued load, or the last one given; counts its queries.
class FakeSampler final : public metrics::CpuSampler {
public:
    struct Log {
        int initialized = 0, queries = 0, terminated = 0;
    };
    explicit FakeSampler(std::shared_ptr<Log> log, std::shared_ptr<std::deque<int>> loads)
        : log_(std::move(log)), loads_(std::move(loads)) {}
    void Initialize() override { ++log_->initialized; }
    std::int32_t Query() override {
        ++log_->queries;
        if (loads_->size() > 1) {
            const int load = loads_->front();
            loads_->pop_front();
            return load;
        }
        return loads_->empty() ? 0 : loads_->front();
    }
    void Terminate() override { ++log_->terminated; }

private:
    std::shared_ptr<Log> log_;
    std::shared_ptr<std::deque<int>> loads_;
};

class FakeClock final : public win32::LocalClock {
public:
    SYSTEMTIME now{2026, 12, 6, 12, 14, 3, 7, 0};
    SYSTEMTIME Now() override { return now; }
};

// A message box as the user meets it: modal. Until the user answers (after
// `openMs`, or once `answerWhen` holds) the thread's messages are dispatched, so the window's timers fire
// and posted notifications arrive while the question is open, as they do
// under the real box.
class FakeMessages final : public win32::MessageBoxes {
public:
    struct Shown {
        std::string text, caption;
        UINT type;
        std::string context;  // what `describe` told as the box opened
    };
    std::vector<Shown> shown;
    int answer = IDOK;  // the button the user chooses
    DWORD openMs = 20;  // how long the user takes to answer
    std::function<bool()> answerWhen;       // or: answered as soon as this holds (openMs at most)
    std::function<std::string()> describe;  // the state a test wants to see as a box opens
    std::function<void()> whileOpen;        // what happens meanwhile (a notification posted...)
    int open = 0, mostOpen = 0;             // boxes open now, and the most open at once
    int Show(HWND owner, const std::string& text, const std::string& caption, UINT type) override {
        shown.push_back({text, caption, type, describe ? describe() : std::string()});
        mostOpen = std::max(mostOpen, ++open);
        if (whileOpen) whileOpen();
        // A box opened under another one is answered at once: a program that
        // asks again from under its own question would otherwise never end.
        if (open == 1) testsupport::RunModalLoop(owner, openMs, answerWhen);
        --open;
        return answer;
    }
};

// Each program "started" is an event that stands for its process: it runs
// until the test ends it (or forgets it), and whoever waits on the handle sees it end.
class FakeLauncher final : public win32::ProcessLauncher {
public:
    struct Started {
        std::string path;  // the program file
        int show;
        std::string commandLine;
        std::shared_ptr<win32::UniqueHandle> process;  // the test's own hold on the stand-in process
    };
    std::vector<Started> started;
    bool fail = false;
    std::function<void()> onStart;
    win32::UniqueHandle StartProcess(const std::string& application, const std::string& commandLine,
                                     int showCommand, std::string& error) override {
        if (onStart) onStart();
        if (fail) {
            error = "The system cannot find the file specified.";
            return {};
        }
        // A program the test forgets (cleared from `started`) ends, so that
        // whatever the test starts afresh finds no purge tool still running.
        std::shared_ptr<win32::UniqueHandle> process(
            new win32::UniqueHandle(CreateEventA(nullptr, TRUE, FALSE, nullptr)), [](win32::UniqueHandle* p) {
                SetEvent(p->get());
                delete p;
            });
        HANDLE given = nullptr;
        DuplicateHandle(GetCurrentProcess(), process->get(), GetCurrentProcess(), &given, 0, FALSE,
                        DUPLICATE_SAME_ACCESS);
        started.push_back({application, showCommand, commandLine, std::move(process)});
        return win32::UniqueHandle(given);
    }
    // The program started `i`-th ends.
    void End(std::size_t i) { SetEvent(started.at(i).process->get()); }
};

// Small real buffers stand for the large ones; every claim and release is recorded.
class FakePurgeMemory final : public FastPurgeMemory {
public:
    std::vector<std::size_t> claims;
    int released = 0;
    int refuseFrom = -1;  // the claim number (from 0) refused, and every one after
    std::function<void()> onClaim, onRelease;
    void* Claim(std::size_t characters) override {
        if (onClaim) onClaim();
        if (refuseFrom >= 0 && static_cast<int>(claims.size()) >= refuseFrom) return nullptr;
        claims.push_back(characters);
        return new char[16];
    }
    void Release(void* buffer) override {
        if (onRelease) onRelease();
        ++released;
        delete[] static_cast<char*>(buffer);
    }
};

// Records every message, and keeps what the taskbar would show after them: a
// message changes only the parts its flags name.
class FakeNotifyArea final : public optimizer::NotifyArea {
public:
    struct Sent {
        DWORD message;
        NOTIFYICONDATAA data;
    };
    std::vector<Sent> sent;
    std::function<void(DWORD message)> onNotify;
    HICON icon = nullptr;  // the picture shown, null when there is no icon
    std::string tip;       // the tooltip shown
    bool Notify(DWORD message, NOTIFYICONDATAA& data) override {
        if (onNotify) onNotify(message);
        sent.push_back({message, data});
        if (message == NIM_DELETE) {
            icon = nullptr;
            tip.clear();
        } else {
            if (message == NIM_ADD) tip.clear();
            if (data.uFlags & NIF_ICON) icon = data.hIcon;
            if (data.uFlags & NIF_TIP) tip.assign(data.szTip, strnlen(data.szTip, sizeof data.szTip));
        }
        return true;
    }
};

// One picture per image number, each remembered so that a test can tell them apart.
class FakePictures final : public TrayPictures {
public:
    std::vector<std::pair<std::string, win32::PicturePtr>> made;
    win32::PicturePtr Cpu(int image) override { return Get("cpu " + std::to_string(image)); }
    win32::PicturePtr Memory(int level) override { return Get("ram " + std::to_string(level)); }
    // Which image a picture is ("cpu 8", "ram 9"), or empty.
    std::string NameOf(const win32::PicturePtr& p) const {
        for (const auto& [name, picture] : made)
            if (picture == p) return name;
        return {};
    }
    std::string NameOfIcon(HICON icon) const {
        for (const auto& [name, picture] : made)
            if (picture && picture->icon() == icon) return name;
        return {};
    }

private:
    win32::PicturePtr Get(const std::string& name) {
        for (const auto& [n, picture] : made)
            if (n == name) return picture;
        auto picture = win32::Picture::FromIcon(CopyIcon(LoadIcon(nullptr, IDI_APPLICATION)));
        made.emplace_back(name, picture);
        return picture;
    }
};

// A registry in memory; a hive in `refused` answers every call with "access denied".
class FakeRegistry final : public store::Registry {
public:
    std::map<std::pair<HKEY, std::string>, std::string> values;  // (hive, key path \ name) -> text
    std::vector<HKEY> refused;
    LONG SaveString(HKEY hive, const std::string& keyPath, const std::string& name,
                    const std::string& text) override {
        if (IsRefused(hive)) return ERROR_ACCESS_DENIED;
        values[{hive, keyPath + "\\" + name}] = text;
        return ERROR_SUCCESS;
    }
    LONG DeleteValue(HKEY hive, const std::string& keyPath, const std::string& name) override {
        if (IsRefused(hive)) return ERROR_ACCESS_DENIED;
        return values.erase({hive, keyPath + "\\" + name}) ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
    }
    bool HasValue(HKEY hive, const std::string& keyPath, const std::string& name) override {
        return values.count({hive, keyPath + "\\" + name}) != 0;
    }
    // The start-with-Windows value under `hive`, or "<none>".
    std::string RunValue(HKEY hive) const {
        const auto it = values.find({hive, "Software\\Microsoft\\Windows\\CurrentVersion\\Run\\Korvane"});
        return it == values.end() ? "<none>" : it->second;
    }

private:
    bool IsRefused(HKEY hive) const {
        for (HKEY h : refused)
            if (h == hive) return true;
        return false;
    }
};

class CountingBeeper final : public win32::Beeper {
public:
    int beeps = 0;
    void Beep() override { ++beeps; }
};

// The optimizer window's timers that run at this moment, as "Timer1 TimerStart" ("" for none).
inline std::string RunningTimers(RamDef& w) {
    const std::pair<const char*, const win32::Timer*> timers[] = {
        {"Timer1", &w.Timer1}, {"TimerDefrag", &w.TimerDefrag}, {"TimerStart", &w.TimerStart}};
    std::string running;
    for (const auto& [name, timer] : timers)
        if (timer->Enabled()) running += running.empty() ? name : std::string(" ") + name;
    return running;
}

// Every fake of the machine, for tests that make their own optimizer window.
struct FakeMachine {
    FakeMemory memory;
    FakeClock clock;
    FakeMessages messages;
    FakeLauncher launcher;
    FakePurgeMemory purgeMemory;
    FakeNotifyArea notifyArea;
    FakePictures pictures;
    FakeRegistry registry;
    CountingBeeper beeper;

    // The controller's seams over these fakes, the files in `programFolder`.
    ControllerSeams Seams(std::function<std::string()> programFolder) {
        ControllerSeams c;
        c.memory = &memory;
        c.clock = &clock;
        c.messages = &messages;
        c.launcher = &launcher;
        c.purgeMemory = &purgeMemory;
        c.notifyArea = &notifyArea;
        c.pictures = &pictures;
        c.registry = &registry;
        c.beeper = &beeper;
        c.programFolder = std::move(programFolder);
        c.isWinNT = [] { return true; };  // a Windows of the NT family
        return c;
    }
};

class ControllerTest : public ::testing::Test, protected FakeMachine {
protected:
    int notices = 0;
    int yields = 0;
    // Where the option files and Data\zelram.exe are looked for.
    std::string programFolder = "C:\\Program Files\\Korvane";
    std::string programFile = "C:\\Program Files\\Korvane\\zel2.exe";
    static inline RamDef* shared_ = nullptr;
    static inline win32::PicturePtr startPicture_;
    std::shared_ptr<FakeSampler::Log> samplerLog = std::make_shared<FakeSampler::Log>();
    std::shared_ptr<std::deque<int>> cpuLoads = std::make_shared<std::deque<int>>(std::deque<int>{0});

    RamDef* window = nullptr;
    // The program's own start-up and its controller, on the shared window.
    std::unique_ptr<app::Optimizer> optimizer;
    Controller* controller = nullptr;
    ControllerSeams seams_;  // those it was made with last
    // The tray pictures the controller draws from; the recording fakes unless
    // a test sets others before its set-up.
    TrayPictures* trayPictures = &pictures;
    // The file-system calls of a save; the system's own unless a test sets others.
    store::FileSteps* fileSteps = nullptr;

    // One window for a group of tests (making one costs up to half a second
    // under Wine), put back to the form's state before each test.
    static void SetUpTestSuite() {
        shared_ = new RamDef(nullptr);
        startPicture_ = shared_->Pic1().Picture();
    }
    static void TearDownTestSuite() {
        delete shared_;
        shared_ = nullptr;
    }

    void SetUp() override {
        ASSERT_NE(shared_->hwnd(), nullptr);
        window = shared_;
        ResetToTheForm(*window);
        ControllerSeams seams = Seams([this] { return programFolder; });
        seams.yield = [this] { ++yields; };
        seams.programFile = [this] { return programFile; };
        seams.showNotice = [this] { ++notices; };
        seams.pictures = trayPictures;
        seams.files = fileSteps;
        Remake(std::move(seams));
        // Every question records which timers ran as it opened.
        messages.describe = [this] { return RunningTimers(*window); };
    }
    void TearDown() override { Drop(); }

    // The optimizer window's parts made again on the shared window with these
    // seams: its controller and packs, as the program makes them.
    void Remake(ControllerSeams seams) {
        Drop();
        seams_ = seams;
        tweaks::TweakSeams packs = PackSeams();
        app::StartupSeams startup;
        startup.raisePriorities = [] {};
        startup.makeSampler = [this](bool) { return std::make_unique<FakeSampler>(samplerLog, cpuLoads); };
        optimizer = std::make_unique<app::Optimizer>(std::move(seams), std::move(packs), std::move(startup));
        optimizer->Attach(*window);
        controller = &optimizer->controller();
    }
    void RemakeSame() { Remake(seams_); }
    // The packs' machine: the fakes' launcher and messages, the program folder.
    virtual tweaks::TweakSeams PackSeams() {
        tweaks::TweakSeams packs;
        packs.launcher = &launcher;
        packs.messages = &messages;
        packs.programFolder = [this] { return programFolder; };
        return packs;
    }
    // They go: their handlers leave the window.
    void Drop() {
        controller = nullptr;
        optimizer.reset();
    }

    // The values the form gives the controls, with no handler listening yet.
    static void ResetToTheForm(RamDef& w) {
        ShowWindow(w.hwnd(), SW_HIDE);
        w.ShowPanel(PanelId::FrameRAM);
        for (CheckBox* box : {&w.Check1, &w.Check2, &w.Check3, &w.Check4, &w.Check5, &w.Check6, &w.Check7, &w.Check8,
                              &w.Check9, &w.Check10})
            box->SetValue(0);
        for (OptionButton* option : {&w.Option2, &w.Option5, &w.Option6}) option->SetValue(true);
        for (OptionButton* option : {&w.OptionCache1, &w.OptionCache2, &w.OptionCache3, &w.OptionCache4})
            option->SetValue(false);
        w.SliderRAM.SetValue(60);
        w.SliderCPU.SetValue(5);
        w.ListMonitor.Clear();
        w.LabAggiorna.SetVisible(false);
        w.LabDeframmenta.SetVisible(false);
        w.LabCPU.SetCaption("CPU used:    0%");
        w.LabCaricoCPU.SetCaption("CPU load / 90 sec.");
        w.LabCaricoRAM.SetCaption("RAM load / 90 sec.");
        for (win32::Timer* timer : {&w.Timer1, &w.TimerDefrag, &w.TimerStart}) timer->SetEnabled(false);
        w.Timer1.SetInterval(1500);
        w.TimerDefrag.SetInterval(15000);
        w.TimerStart.SetInterval(7000);
        w.Pic1().SetPicture(startPicture_);
        w.mnuSysTray.SetChecked("mnuDisDef", true);
        for (const char* name : {"MyFastDef", "MyDefrag"}) w.Named<controls::MyButton>(name).SetEnabled(true);
        for (const char* name : {"mnuFastDef", "mnuDefrag"}) w.mnuSysTray.SetEnabled(name, true);
    }

    // The optimizer window's start-up as the program runs it, with the fake sampler.
    void Start() { optimizer->RamDef_Load(); }
    // A sampler without the rest of the start (no grace period, no tray icon).
    void GiveSampler() { state().CpuSampler = std::make_unique<FakeSampler>(samplerLog, cpuLoads); }

    OptimizerState& state() { return controller->state(); }
    void SetCpu(int load) { *cpuLoads = {load}; }
    void SetLoads(int ramLoad, int cpuLoad) {
        memory.SetLoad(ramLoad);
        SetCpu(cpuLoad);
    }
    void Tick() { controller->Timer1_Timer(); }

    std::vector<std::string> Log() {
        std::vector<std::string> lines;
        ListBox& list = window->Named<optimizer::ListBox>("ListMonitor");
        for (int i = 0; i < list.ListCount(); ++i) lines.push_back(list.List(i));
        return lines;
    }
    // Automatic purging switched on as a user would, the line it writes cleared.
    void SwitchAutoOn(int defragOption = 6) {
        window->Named<optimizer::OptionButton>("Option" + std::to_string(defragOption)).SetValue(true);
        window->Named<optimizer::CheckBox>("Check2").SetValue(1);
        window->Named<optimizer::ListBox>("ListMonitor").Clear();
    }
};

}  // namespace optimizer::testing
