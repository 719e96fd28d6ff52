// Every row of the pack table, the cache levels and the memory-size files run
// through the panels' own buttons, with the editor's command line, the pack's
// name in the messages, the state on screen and Boost.inf all written out here
// as the user and the registry editor get them. The Windows and program
// folders are fixed paths with blanks, so that every expected text is whole.
#include <string>

#include "tests/support/client_pixels.h"
#include "tests/tweaks/tweaks_fixture.h"

namespace tweaks::testing {
namespace {

using optimizer::PanelId;
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;

#define KV_ROOT "C:\\Korvane Pack Rows"
#define KV_WINDOWS KV_ROOT "\\WINDOWS"
#define KV_PROGRAM KV_ROOT "\\Program Files\\Korvane"
#define KV_DATA KV_PROGRAM "\\Data\\"
// The start of every command line: the editor, "/s" and the opening quote of the file.
#define KV_EDITOR KV_WINDOWS "\\regedit.exe /s \"" KV_DATA

constexpr const char* kEditorPath = KV_WINDOWS "\\regedit.exe";

constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kGrey = RGB(230, 230, 230);

void RemoveTree(const std::string& folder) {
    WIN32_FIND_DATAA found{};
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = found.cFileName;
            if (name == "." || name == "..") continue;
            const std::string path = folder + "\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) RemoveTree(path);
            else DeleteFileA(path.c_str());
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    RemoveDirectoryA(folder.c_str());
}

// Boost.inf as the program writes it: the seven pack states scheck4 to
// scheck10 ("0100000": only scheck5 applied) and the chosen cache level (1 to
// 4, 0 for none).
std::string BoostInf(const char* states, int level = 0) {
    const char* keys[] = {"scheck4", "scheck5", "scheck6", "scheck7", "scheck8", "scheck9", "scheck10"};
    std::string text = "[settings]\r\n";
    for (int i = 0; i < 7; ++i) text += std::string(keys[i]) + "=" + states[i] + "\r\n";
    for (int k = 1; k <= 4; ++k) text += "soptionC" + std::to_string(k) + (k == level ? "=True\r\n" : "=False\r\n");
    return text;
}

class PackRows : public TweakPacksTest {
protected:
    void SetUp() override {
        TweakPacksTest::SetUp();
        RemoveTree(KV_ROOT);
        for (const char* folder : {KV_ROOT, KV_WINDOWS, KV_ROOT "\\Program Files", KV_PROGRAM, KV_PROGRAM "\\Data"})
            CreateDirectoryA(folder, nullptr);
        WriteFileBytes(kEditorPath, "");
        for (const char* file : kPackFiles) WriteFileBytes(std::string(KV_DATA) + file, "REGEDIT4\r\n\r\n");
        programFolder = KV_PROGRAM;
        MakePacks([](char* buffer, UINT size) {
            lstrcpynA(buffer, KV_WINDOWS, static_cast<int>(size));
            return static_cast<UINT>(lstrlenA(KV_WINDOWS));
        });
        ASSERT_EQ(ReadFileBytes(kEditorPath), "");
    }
    void TearDown() override {
        TweakPacksTest::TearDown();
        RemoveTree(KV_ROOT);
    }

    // As a user clicks it: a disabled button does nothing.
    void Click(const char* button) { SendMessageA(window->ControlWindow(button), BM_CLICK, 0, 0); }
    std::string Boost() { return ReadFileBytes(KV_PROGRAM "\\Boost.inf"); }
    // The command lines the editor was started with since the last Forget, one a line.
    std::string Started() {
        std::string lines;
        for (const auto& s : launcher.started) lines += (lines.empty() ? "" : "\n") + s.commandLine;
        return lines;
    }
    // The messages the user was shown since the last Forget, one a line.
    std::string Told() {
        std::string texts;
        for (const auto& m : messages.shown) texts += (texts.empty() ? "" : "\n") + m.text;
        return texts;
    }
    void Forget() {
        launcher.started.clear();
        messages.shown.clear();
    }
    COLORREF PixelOn(PanelId panel, int xTwips, int yTwips) {
        window->ShowPanel(panel);
        return testsupport::ClientPixels(window->panel(panel).hwnd()).At(window->Px(xTwips), window->Px(yTwips));
    }
    // The family's display as the start-up makes it.
    void StartOn(bool ntFamily) {
        nt = ntFamily;
        packs->ShowPacks();
    }
};

struct PackRow {
    const char* name;  // as the messages name the pack
    bool nt;
    const char* apply;
    const char* restore;
    const char* level;  // the cache level chosen before Apply, or null
    const char* stateLabel;
    PanelId panel;
    int x, y;  // twips on the panel: a point of the indicator above its label
    const char* applyFile;
    const char* applyLine;
    const char* restoreLine;
    std::string afterApply, afterRestore;  // Boost.inf
};

// In the order the steps run: each family's packs applied one after the other
// (the states add up in Boost.inf), then restored one after the other.
const PackRow kRows[] = {
    {"System Boost for Windows 2k/XP", true, "MySysXpApply", "MySysXpUndo", nullptr, "LabAttivoSysXp",
     PanelId::FrameSYS, 1402, 3150, KV_DATA "sysboost_XP512MB.reg", KV_EDITOR "sysboost_XP512MB.reg\"",
     KV_EDITOR "sysboost_XPundo.reg\"", BoostInf("1000000"), BoostInf("0001010")},
    {"Internet Acceleration for Windows 2k/XP", true, "MyWebXpApply", "MyWebXpUndo", nullptr, "LabAttivoWebXp",
     PanelId::FrameINTERNET, 1402, 3150, KV_DATA "weboost2kXp.reg", KV_EDITOR "weboost2kXp.reg\"",
     KV_EDITOR "weboost2kXpundo.reg\"", BoostInf("1001000"), BoostInf("0000010")},
    {"LAN Optimizer for Windows 2k/XP", true, "MyLanXpApply", "MyLanXpUndo", nullptr, "LabAttivoLanXp",
     PanelId::FrameLAN, 1402, 3150, KV_DATA "lanboost2k.reg", KV_EDITOR "lanboost2k.reg\"",
     KV_EDITOR "lanboost2kundo.reg\"", BoostInf("1001010"), BoostInf("0000000")},
    {"System Boost for Windows 98/ME", false, "MySys98Apply", "MySys98Undo", nullptr, "LabAttivoSys98",
     PanelId::FrameSYS, 1402, 4350, KV_DATA "sysboost_9xAll.reg", KV_EDITOR "sysboost_9xAll.reg\"",
     KV_EDITOR "sysboost_9xAllundo.reg\"", BoostInf("0100000"), BoostInf("0010101", 2)},
    {"Cache Boost", false, "MyCacheApply", "MyCacheUndo", "OptionCache2", "LabAttivoCache", PanelId::FrameCACHE,
     1327, 3150, KV_DATA "ZELFast.reg", KV_EDITOR "ZELFast.reg\"", KV_EDITOR "ZELMedium.reg\"",
     BoostInf("0110000", 2), BoostInf("0000101")},
    {"Internet Acceleration for Windows 98/ME", false, "MyWeb98Apply", "MyWeb98Undo", nullptr, "LabAttivoWeb98",
     PanelId::FrameINTERNET, 1402, 4350, KV_DATA "weboost9X.reg", KV_EDITOR "weboost9X.reg\"",
     KV_EDITOR "weboost9Xundo.reg\"", BoostInf("0110100", 2), BoostInf("0000001")},
    {"LAN Optimizer for Windows 98/ME", false, "MyLan98Apply", "MyLan98Undo", nullptr, "LabAttivoLan98",
     PanelId::FrameLAN, 1402, 4350, KV_DATA "lanboost9x.reg", KV_EDITOR "lanboost9x.reg\"",
     KV_EDITOR "lanboost9xundo.reg\"", BoostInf("0110101", 2), BoostInf("0000000")},
};

// On each family: the other family's buttons do nothing; each pack's Apply
// with its file missing tells the user and changes nothing, then runs its file
// and shows the pack applied; each Restore with the editor missing tells the
// user, then runs the undo file and shows it not applied.
TEST_F(PackRows, EveryPackAppliedAndRestoredOnItsOwnFamily) {
    int saves = 0;
    for (const bool family : {true, false}) {
        StartOn(family);
        const char* familyName = family ? "2k/XP" : "98/ME";
        for (const PackRow& other : kRows) {
            if (other.nt == family) continue;
            SCOPED_TRACE(std::string(other.name) + " on a Windows " + familyName);
            Click(other.apply);
            Click(other.restore);
            EXPECT_EQ(Started(), "") << "a pack of the other family answered";
            EXPECT_EQ(Told(), "");
            EXPECT_EQ(PixelOn(other.panel, other.x, other.y), kGrey);
        }
        std::string boost = Boost();
        for (const PackRow& row : kRows) {
            if (row.nt != family) continue;
            SCOPED_TRACE(std::string(row.name) + ", Apply");
            EXPECT_EQ(window->Named<optimizer::Label>(row.stateLabel).Text(), "Not Active");
            EXPECT_EQ(PixelOn(row.panel, row.x, row.y), kRed);
            if (row.level) window->Named<optimizer::OptionButton>(row.level).SetValue(true);

            DeleteFileA(row.applyFile);
            Click(row.apply);
            EXPECT_EQ(Started(), "") << "its file was removed";
            EXPECT_EQ(Told(), std::string("The file \"") + row.applyFile + "\" was not found.\r\n" + row.name +
                                  " was left as it was.");
            if (!messages.shown.empty()) {
                EXPECT_EQ(messages.shown[0].caption, "Korvane2");
            }
            EXPECT_EQ(window->Named<optimizer::Label>(row.stateLabel).Text(), "Not Active");
            EXPECT_EQ(Boost(), boost) << "not written again";
            Forget();

            WriteFileBytes(row.applyFile, "REGEDIT4\r\n\r\n");
            Click(row.apply);
            EXPECT_EQ(Started(), row.applyLine);
            EXPECT_EQ(Told(), "");
            ASSERT_EQ(launcher.started.size(), 1u);
            EXPECT_EQ(launcher.started[0].path, kEditorPath);
            EXPECT_EQ(launcher.started[0].show, SW_SHOWNORMAL);
            EXPECT_EQ(window->Named<optimizer::Label>(row.stateLabel).Text(), "Active");
            EXPECT_EQ(PixelOn(row.panel, row.x, row.y), kGreen);
            boost = Boost();
            EXPECT_EQ(boost, row.afterApply);
            EXPECT_EQ(notices, ++saves);
            EXPECT_EQ(beeper.beeps, saves);
            Forget();
            Click(row.apply);  // applied: only Restore answers
            EXPECT_EQ(Started(), "") << "Apply answered on an applied pack";
        }
        for (const PackRow& row : kRows) {
            if (row.nt != family) continue;
            SCOPED_TRACE(std::string(row.name) + ", Restore");
            DeleteFileA(kEditorPath);
            Click(row.restore);
            EXPECT_EQ(Started(), "") << "the editor was removed";
            EXPECT_EQ(Told(), std::string("The registry editor \"" KV_WINDOWS "\\regedit.exe\" was not found.\r\n") +
                                  row.name + " was left as it was.");
            EXPECT_EQ(window->Named<optimizer::Label>(row.stateLabel).Text(), "Active");
            EXPECT_EQ(Boost(), boost) << "not written again";
            Forget();

            WriteFileBytes(kEditorPath, "");
            Click(row.restore);
            EXPECT_EQ(Started(), row.restoreLine);
            EXPECT_EQ(Told(), "");
            ASSERT_EQ(launcher.started.size(), 1u);
            EXPECT_EQ(launcher.started[0].path, kEditorPath);
            EXPECT_EQ(launcher.started[0].show, SW_SHOWNORMAL);
            EXPECT_EQ(window->Named<optimizer::Label>(row.stateLabel).Text(), "Not Active");
            EXPECT_EQ(PixelOn(row.panel, row.x, row.y), kRed);
            boost = Boost();
            EXPECT_EQ(boost, row.afterRestore);
            EXPECT_EQ(notices, ++saves);
            Forget();
            Click(row.restore);  // not applied: only Apply answers
            EXPECT_EQ(Started(), "") << "Restore answered on a pack not applied";
        }
    }
}

// Each of the four levels applies its own file and is saved with the pack;
// Restore always runs the "Media" file and leaves no level chosen.
TEST_F(PackRows, CacheBoostAppliesTheFileOfEachLevel) {
    StartOn(false);
    Click("MyCacheApply");
    EXPECT_EQ(Told(), "Selezionare un Livello Cache!");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].caption, "Korvane2");
    EXPECT_EQ(messages.shown[0].type, static_cast<UINT>(MB_OK));
    EXPECT_EQ(Started(), "");
    EXPECT_EQ(Boost(), "<missing>");
    Forget();

    const struct {
        const char* option;
        const char* caption;  // what the user reads beside it
        const char* line;
        int level;
    } levels[] = {
        {"OptionCache1", "Media", KV_EDITOR "ZELMedium.reg\"", 1},
        {"OptionCache2", "Fast", KV_EDITOR "ZELFast.reg\"", 2},
        {"OptionCache3", "Super", KV_EDITOR "ZELSuper.reg\"", 3},
        {"OptionCache4", "Turbo", KV_EDITOR "ZELTurbo.reg\"", 4},
    };
    for (const auto& l : levels) {
        SCOPED_TRACE(l.caption);
        EXPECT_EQ(window->Named<optimizer::OptionButton>(l.option).Text(), l.caption);
        window->Named<optimizer::OptionButton>(l.option).SetValue(true);
        Click("MyCacheApply");
        EXPECT_EQ(Started(), l.line);
        EXPECT_EQ(window->Named<optimizer::Label>("LabAttivoCache").Text(), "Active");
        EXPECT_EQ(Boost(), BoostInf("0010000", l.level));
        EXPECT_FALSE(window->Named<optimizer::OptionButton>(l.option).Enabled()) << "the level stays while the pack is in force";
        Forget();

        Click("MyCacheUndo");
        EXPECT_EQ(Started(), KV_EDITOR "ZELMedium.reg\"");
        EXPECT_EQ(window->Named<optimizer::Label>("LabAttivoCache").Text(), "Not Active");
        EXPECT_FALSE(window->Named<optimizer::OptionButton>(l.option).Value());
        EXPECT_TRUE(window->Named<optimizer::OptionButton>(l.option).Enabled());
        EXPECT_EQ(Boost(), BoostInf("0000000"));
        EXPECT_EQ(Told(), "");
        Forget();
    }
}

// The memory size of the last refresh in MB, rounded half to even, picks one
// of four files; sizes on, just below and just above each bound, none of them
// a whole number of MB.
TEST_F(PackRows, SystemBoostPicksItsFileOnBothSidesOfEachBound) {
    constexpr std::int64_t MiB = 1024 * 1024, half = MiB / 2;
    // Apply, then Restore, which runs the one undo file whichever size was applied.
#define KV_THEN_UNDO "\"\n" KV_EDITOR "sysboost_XPundo.reg\""
    const struct {
        std::int64_t bytes;
        const char* lines;
    } cases[] = {
        {1, KV_EDITOR "sysboost_XP128MB.reg" KV_THEN_UNDO},                      // 0 MB
        {127 * MiB + half, KV_EDITOR "sysboost_XP128MB.reg" KV_THEN_UNDO},       // 127.5: 128
        {128 * MiB + half, KV_EDITOR "sysboost_XP128MB.reg" KV_THEN_UNDO},       // 128.5: 128, the even one
        {128 * MiB + half + 1, KV_EDITOR "sysboost_XP256MB.reg" KV_THEN_UNDO},   // just over 128.5: 129
        {129 * MiB - 1, KV_EDITOR "sysboost_XP256MB.reg" KV_THEN_UNDO},          // 129
        {255 * MiB + half, KV_EDITOR "sysboost_XP256MB.reg" KV_THEN_UNDO},       // 255.5: 256
        {256 * MiB + half, KV_EDITOR "sysboost_XP256MB.reg" KV_THEN_UNDO},       // 256.5: 256
        {256 * MiB + half + 1, KV_EDITOR "sysboost_XP384MB.reg" KV_THEN_UNDO},   // 257
        {384 * MiB + 12345, KV_EDITOR "sysboost_XP384MB.reg" KV_THEN_UNDO},      // 384
        {499 * MiB + half, KV_EDITOR "sysboost_XP384MB.reg" KV_THEN_UNDO},       // 499.5: 500
        {500 * MiB + half, KV_EDITOR "sysboost_XP384MB.reg" KV_THEN_UNDO},       // 500.5: 500, the third bound
        {500 * MiB + half + 1, KV_EDITOR "sysboost_XP512MB.reg" KV_THEN_UNDO},   // 501
        {511 * MiB + 7, KV_EDITOR "sysboost_XP512MB.reg" KV_THEN_UNDO},          // 511
        {4096 * MiB + 3 * half, KV_EDITOR "sysboost_XP512MB.reg" KV_THEN_UNDO},  // above 4 GiB
    };
#undef KV_THEN_UNDO
    StartOn(true);
    for (const auto& c : cases) {
        totalPhys = c.bytes;
        Click("MySysXpApply");
        Click("MySysXpUndo");
        EXPECT_EQ(Started(), c.lines) << c.bytes << " bytes";
        EXPECT_EQ(Told(), "");
        Forget();
    }
}

}  // namespace
}  // namespace tweaks::testing
