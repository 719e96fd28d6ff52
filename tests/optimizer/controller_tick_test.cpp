// What one tick shows: figures, graph colours, the tray picture and tooltip;
// what happens when sampling fails; and the options that steer the tick.
#include <cstring>
#include <string>
#include <vector>

#include "controls/prog_bar.h"
#include "controls/x_graph_meter.h"
#include "optimizer/tray_levels.h"
#include "tests/optimizer/controller_fixture.h"
#include "tests/optimizer/raise_event.h"

namespace optimizer::testing {
namespace {

// Most pairs put a load at the first or last percent of a level, so a boundary moved by one
// percent fails; the levels run from 1 at no load to 15 at full load.
TEST(TrayLevels, MemoryLevelByLoad) {
    const struct {
        int ramLoad, level;
    } cases[] = {{0, 1},   {5, 1},   {6, 2},   {13, 2},  {14, 3},  {19, 3},  {20, 4},  {26, 4},
                 {27, 5},  {40, 6},  {41, 7},  {48, 7},  {49, 8},  {55, 8},  {56, 9},  {63, 9},
                 {64, 10}, {70, 10}, {71, 11}, {77, 11}, {78, 12}, {85, 12}, {86, 13}, {92, 13},
                 {93, 14}, {99, 14}, {100, 15}};
    for (const auto& c : cases) EXPECT_EQ(MemoryLevel(c.ramLoad), c.level) << c.ramLoad;
}

// The picture number is the load plus one, held within 1 to 101: a negative load such as -4 gives
// picture 1, and a load over 100 such as 250 gives picture 101.
TEST(TrayLevels, ProcessorImageIsLoadPlusOneWithinTheList) {
    const struct {
        int load, image;
    } cases[] = {{0, 1}, {37, 38}, {100, 101}, {-4, 1}, {250, 101}};
    for (const auto& c : cases) EXPECT_EQ(CpuImage(c.load), c.image) << c.load;
}

TEST(TrayLevels, GraphColoursByLoad) {
    // Colour references keep blue, green and red from high byte to low, so 0x4040FF is red 255,
    // green 64, blue 64, the same high colour the graph colour test compares on screen.
    constexpr std::uint32_t high = 0x4040FF, middle = 0x6496FF, low = 0x00C000;  // as colour references
    const struct {
        int load;
        std::uint32_t cpu, ram;
    } cases[] = {{0, low, low},      {45, low, low},       {46, middle, low},  {50, middle, low},
                 {51, middle, middle}, {80, middle, middle}, {81, high, middle}, {85, high, middle},
                 {86, high, high},   {100, high, high}};
    // One load drives both rules, which have different thresholds: 45 and 46, and 80 and 81, move
    // the processor colour; 50 and 51, and 85 and 86, move the memory colour. At 50, for example,
    // the processor graph is already middle while the memory graph is still low.
    for (const auto& c : cases) {
        EXPECT_EQ(CpuGraphColour(c.load), c.cpu) << c.load;
        EXPECT_EQ(RamGraphColour(c.load), c.ram) << c.load;
    }
}

TEST_F(ControllerTest, TickWritesFiguresGraphsAndTrayFromTheMachine) {
    Start();
    // SetLoads takes the memory load first and the processor load second, as the two checks on
    // state() below show.
    SetLoads(63, 37);
    window->Named<optimizer::ListBox>("ListMonitor").Clear();
    Tick();
    EXPECT_FALSE(window->Named<optimizer::Label>("LabAggiorna").Visible());
    EXPECT_EQ(state().RamLoad, 63);
    EXPECT_EQ(state().CpuLoad, 37);
    EXPECT_EQ(window->Named<optimizer::Label>("LabCPU").Caption(), "CPU used:    37%");
    EXPECT_EQ(window->Named<controls::ProgBar>("PB4").Value(), 37);
    // A processor load of 37 is at or under 45, so it is low; a memory load of 63 is over 50 and
    // not over 85, so it is middle.
    EXPECT_EQ(window->Named<controls::XGraphMeter>("gm1").ForeColor(), kGraphLow);
    EXPECT_EQ(window->Named<controls::XGraphMeter>("gm2").ForeColor(), kGraphMiddle);
    // The processor meter shows CpuImage(37), which is picture 38, in the window and in the tray
    // icon.
    EXPECT_EQ(pictures.NameOf(window->Pic1().Picture()), "cpu 38");
    ASSERT_FALSE(notifyArea.sent.empty());
    // The icon already exists from Start(), so the tick modifies it and does not add it.
    EXPECT_EQ(notifyArea.sent.back().message, static_cast<DWORD>(NIM_MODIFY));
    EXPECT_EQ(pictures.NameOfIcon(notifyArea.sent.back().data.hIcon), "cpu 38");
    // RAM Meter: the memory level picture.
    window->Named<optimizer::OptionButton>("Option4").SetValue(true);
    Tick();
    // With the RAM meter chosen, a load of 63 gives MemoryLevel(63), which is 9.
    EXPECT_EQ(pictures.NameOf(window->Pic1().Picture()), "ram 9");
}

// The load is the used share of total memory in percent: (1000 - 375) / 1000 is 62.5, which rounds
// to the even 62, and 63.5 rounds to 64.
TEST_F(ControllerTest, RamLoadRoundsHalvesToEven) {
    GiveSampler();
    const struct {
        std::int64_t total, avail;
        int load;
    } cases[] = {{1000 * kMiB, 375 * kMiB, 62},   // 62.5
                 {1000 * kMiB, 365 * kMiB, 64},   // 63.5
                 {3 * kMiB, 2 * kMiB, 33},        // 33.33...
                 {3 * kMiB, 1 * kMiB, 67},        // 66.66...
                 {0, 0, 0}};                      // no total: no division by zero
    for (const auto& c : cases) {
        memory.total = c.total;
        memory.avail = c.avail;
        Tick();
        EXPECT_EQ(state().RamLoad, c.load) << c.total << "/" << c.avail;
    }
}

TEST_F(ControllerTest, TooltipCarriesBothLoadsAndTheAutomaticState) {
    EXPECT_EQ(optimizer::TrayIcon::TooltipText(7, 63, true), "Korvane\rCPU used: 7%\rRAM used: 63%\rAuto Defrag: ON");
    EXPECT_EQ(optimizer::TrayIcon::TooltipText(100, 100, false),
              "Korvane\rCPU used: 100%\rRAM used: 100%\rAuto Defrag: OFF");
    Start();
    ASSERT_EQ(notifyArea.sent.size(), 1u);
    const NOTIFYICONDATAA& added = notifyArea.sent[0].data;
    EXPECT_EQ(notifyArea.sent[0].message, static_cast<DWORD>(NIM_ADD));
    // The add carries an empty tooltip; the first tick fills it in with a modify.
    EXPECT_EQ(added.szTip[0], '\0') << "no tooltip until the first tick";
    EXPECT_EQ(added.hWnd, window->Pic1().hwnd());
    EXPECT_EQ(added.uID, 1u);
    EXPECT_EQ(added.uFlags, static_cast<UINT>(NIF_MESSAGE | NIF_ICON | NIF_TIP));
    // Mouse events over the icon come back to the picture box's window as WM_MOUSEMOVE messages.
    EXPECT_EQ(added.uCallbackMessage, static_cast<UINT>(WM_MOUSEMOVE));

    SwitchAutoOn();
    SetLoads(63, 7);
    Tick();
    const NOTIFYICONDATAA& modified = notifyArea.sent.back().data;
    const char expected[] = "Korvane\rCPU used: 7%\rRAM used: 63%\rAuto Defrag: ON";
    EXPECT_STREQ(modified.szTip, expected);
    // Each byte after the terminating zero, up to the end of the tooltip buffer, is a blank.
    for (size_t i = sizeof expected; i < sizeof modified.szTip; ++i)
        EXPECT_EQ(modified.szTip[i], ' ') << "filled with blanks at " << i;
}

// The first tick after Start() sends all three flags. An identical tick sends nothing. Processor
// 10 to 11 changes the picture from 11 to 12 and the tooltip, so it sends NIF_ICON | NIF_TIP.
// Memory 40 to 41 changes only the tooltip, so it sends NIF_TIP alone.
TEST_F(ControllerTest, TrayIsSentOnlyWhatChanged) {
    Start();
    SetLoads(40, 10);
    Tick();
    ASSERT_EQ(notifyArea.sent.size(), 2u);
    EXPECT_EQ(notifyArea.sent[1].data.uFlags, static_cast<UINT>(NIF_MESSAGE | NIF_ICON | NIF_TIP));
    Tick();
    EXPECT_EQ(notifyArea.sent.size(), 2u) << "nothing changed";
    SetCpu(11);
    Tick();
    ASSERT_EQ(notifyArea.sent.size(), 3u);
    EXPECT_EQ(notifyArea.sent[2].data.uFlags, static_cast<UINT>(NIF_ICON | NIF_TIP));
    EXPECT_EQ(pictures.NameOfIcon(notifyArea.sent[2].data.hIcon), "cpu 12");
    memory.SetLoad(41);  // the same picture, another tooltip
    Tick();
    ASSERT_EQ(notifyArea.sent.size(), 4u);
    EXPECT_EQ(notifyArea.sent[3].data.uFlags, static_cast<UINT>(NIF_TIP));
    EXPECT_STREQ(notifyArea.sent[3].data.szTip, "Korvane\rCPU used: 11%\rRAM used: 41%\rAuto Defrag: OFF");
    // The kept record is whole.
    EXPECT_EQ(controller->tray().TrayData.uFlags, static_cast<UINT>(NIF_MESSAGE | NIF_ICON | NIF_TIP));
}

TEST_F(ControllerTest, WithNeitherMeterTheTrayKeepsItsStartPicture) {
    Start();
    // Clearing Option5 leaves neither meter chosen, so the ticks change neither the picture nor
    // the icon.
    window->Named<optimizer::OptionButton>("Option5").SetValue(false);
    const auto start = window->Pic1().Picture();
    SetLoads(55, 20);
    Tick();
    Tick();
    EXPECT_EQ(window->Pic1().Picture(), start);
    EXPECT_EQ(notifyArea.sent.size(), 1u) << "only the add of the start";
    // Stop removes the icon, ends the sampler once and disables the tick timer.
    controller->Stop();
    EXPECT_EQ(notifyArea.sent.back().message, static_cast<DWORD>(NIM_DELETE));
    EXPECT_EQ(samplerLog->terminated, 1);
    EXPECT_FALSE(window->Timer1.Enabled());
}

TEST_F(ControllerTest, SamplerFailureStopsTheTickAndSaysSoOncePerFailingTick) {
    Start();
    SwitchAutoOn(7);
    window->Named<optimizer::OptionButton>("Option4").SetValue(true);  // RAM Meter: the tray follows even after the failure
    SetLoads(70, 3);
    Tick();
    ASSERT_TRUE(window->Timer1.Enabled());
    Raise(*window, "TimerStart_Timer");
    // Setting the busy flag keeps the automatic rule from purging on the failing tick, so only the
    // failure shows here.
    state().DefragBusy = true;  // the last good load is kept, the rule armed below
    // A processor load of -1 makes the sampler fail. The tick stops its timer, shows one box and
    // keeps the last good load of 3. It still sets the memory picture, MemoryLevel(80), which is
    // 12.
    SetCpu(-1);
    memory.SetLoad(80);
    Tick();
    EXPECT_FALSE(window->Timer1.Enabled());
    EXPECT_EQ(window->Named<optimizer::Label>("LabCPU").Caption(), ":-(");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Error while retrieving CPU usage");
    EXPECT_EQ(messages.shown[0].caption, "Korvane2");
    EXPECT_EQ(messages.shown[0].type, static_cast<UINT>(MB_OK));
    EXPECT_EQ(state().CpuLoad, 3);
    EXPECT_EQ(pictures.NameOf(window->Pic1().Picture()), "ram 12") << "the rest of the tick still runs";
    // The rule still runs with the last good load.
    state().DefragBusy = false;
    // Each failing tick shows its own box. With the flag cleared, the rule purges once from the
    // kept processor load of 3 and the new memory load.
    Tick();
    EXPECT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(launcher.started.size(), 1u);
    // Choosing an interval changes the captions, not the stopped tick.
    window->Named<optimizer::OptionButton>("Option3").SetValue(true);
    EXPECT_FALSE(window->Timer1.Enabled());
    EXPECT_EQ(window->Timer1.Interval(), 500u);
    EXPECT_EQ(window->Named<optimizer::Label>("LabCaricoCPU").Caption(), "CPU load / 30 sec.");
}

// Each caption spans sixty ticks. Sixty ticks of 500 ms make 30 seconds, of 1000 ms make 60
// seconds, and of 1500 ms make 90 seconds. The cases are ordered so that every option changes the
// interval from the one before.
TEST_F(ControllerTest, IntervalOptionsSetTheTickAndTheGraphCaptions) {
    Start();
    const struct {
        const char* option;
        UINT ms;
        const char* cpu;
        const char* ram;
    } cases[] = {{"Option3", 500, "CPU load / 30 sec.", "RAM load / 30 sec."},
                 {"Option1", 1500, "CPU load / 90 sec.", "RAM load / 90 sec."},
                 {"Option2", 1000, "CPU load / 60 sec.", "RAM load / 60 sec."}};
    // The form's defaults are applied at the start.
    EXPECT_EQ(window->Timer1.Interval(), 1000u);
    EXPECT_EQ(window->Named<optimizer::Label>("LabCaricoCPU").Caption(), "CPU load / 60 sec.");
    for (const auto& c : cases) {
        window->Named<optimizer::OptionButton>(c.option).SetValue(true);
        EXPECT_TRUE(window->Timer1.Enabled()) << c.option;
        EXPECT_EQ(window->Timer1.Interval(), c.ms) << c.option;
        EXPECT_EQ(window->Named<optimizer::Label>("LabCaricoCPU").Caption(), c.cpu) << c.option;
        EXPECT_EQ(window->Named<optimizer::Label>("LabCaricoRAM").Caption(), c.ram) << c.option;
    }
}

TEST_F(ControllerTest, AutomaticPurgingSwitchLogsAndSetsSlidersAndTheMenuMark) {
    Start();
    // At start the automatic purge is off, so the "Disable Auto-Defrag" entry is checked, its
    // sliders and labels are greyed, and the purge mode is fast.
    EXPECT_TRUE(window->mnuSysTray.Checked("mnuDisDef"));
    EXPECT_FALSE(window->Named<optimizer::Slider>("SliderRAM").Enabled());
    EXPECT_FALSE(window->Named<optimizer::Label>("Lab_cfg_CPU").Enabled());
    EXPECT_EQ(state().DefragMode, kFastDefrag);
    window->Named<optimizer::Slider>("SliderRAM").SetValue(75);
    EXPECT_EQ(window->Named<optimizer::Label>("Lab_cfg_RAM").Caption(), "75 %");

    // Check2 is the switch itself. Turning it on unchecks the menu entry, enables the four
    // controls and logs the change.
    window->Named<optimizer::CheckBox>("Check2").SetValue(1);
    EXPECT_FALSE(window->mnuSysTray.Checked("mnuDisDef"));
    for (const char* name : {"SliderRAM", "SliderCPU", "Lab_cfg_RAM", "Lab_cfg_CPU"})
        EXPECT_TRUE(IsWindowEnabled(window->ControlWindow(name))) << name;
    // The tray menu entry switches it back off through the check box.
    Raise(*window, "mnuDisDef_Click");
    EXPECT_EQ(window->Named<optimizer::CheckBox>("Check2").Value(), 0);
    EXPECT_TRUE(window->mnuSysTray.Checked("mnuDisDef"));
    for (const char* name : {"SliderRAM", "SliderCPU", "Lab_cfg_RAM", "Lab_cfg_CPU"})
        EXPECT_FALSE(IsWindowEnabled(window->ControlWindow(name))) << name;
    Raise(*window, "mnuDisDef_Click");
    EXPECT_EQ(window->Named<optimizer::CheckBox>("Check2").Value(), 1);
    EXPECT_EQ(Log(), (std::vector<std::string>{"14:03:07     ---- Automatic Defrag ACTIVATED ----",
                                               "14:03:07     ---- Automatic Defrag NOT ACTIVATED -----",
                                               "14:03:07     ---- Automatic Defrag ACTIVATED ----"}));
    // Option7 chooses the normal purge mode.
    window->Named<optimizer::OptionButton>("Option7").SetValue(true);
    EXPECT_EQ(state().DefragMode, kNormalDefrag);
}

TEST_F(ControllerTest, TrayMenuEntriesAndTheirCaptions) {
    const struct {
        const char* name;
        const char* caption;
    } entries[] = {{"mnuKorvane", "- Korvane -"}, {"mnuNascondi", "Hide"},       {"mnuRipristina", "Show"},
                   {"mnuFastDef", "Fast Defrag"}, {"mnuDefrag", "Defrag"},      {"mnuImpo", "Options"},
                   {"mnuConfig", "Configuration"}, {"mnuDisDef", "Disable Auto-Defrag"},
                   {"mnuMonitor", "Defrag Activity"}, {"mnuExit", "Exit"}};
    for (const auto& e : entries) EXPECT_EQ(window->mnuSysTray.Caption(e.name), e.caption) << e.name;
    // The "- Korvane -" entry is the menu's default item.
    EXPECT_EQ(GetMenuDefaultItem(window->mnuSysTray.handle(), FALSE, 0), window->mnuSysTray.IdOf("mnuKorvane"));
    // A chosen entry reaches its handler through the window.
    GiveSampler();
    // A WM_COMMAND carrying the entry's id runs mnuDefrag_Click, which starts the purge tool once.
    SendMessageA(window->hwnd(), WM_COMMAND, MAKEWPARAM(window->mnuSysTray.IdOf("mnuDefrag"), 0), 0);
    EXPECT_EQ(launcher.started.size(), 1u);
}

}  // namespace
}  // namespace optimizer::testing
