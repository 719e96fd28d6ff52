#pragma once
// The optimizer window with its controller and the tweak packs, a program
// folder in a temporary folder whose Data holds every pack file, and the
// program starts recorded instead of made.
#include <string>

#include "controls/my_button.h"
#include "tests/optimizer/controller_fixture.h"
#include "tests/optimizer/raise_event.h"
#include "tests/support/temp_folder.h"
#include "tweaks/pack_catalogue.h"
#include "tweaks/tweak_packs.h"

namespace tweaks::testing {

using optimizer::testing::Raise;

using optimizer::testing::kMiB;

constexpr const char* kPackFiles[] = {
    "sysboost_XP128MB.reg", "sysboost_XP256MB.reg", "sysboost_XP384MB.reg", "sysboost_XP512MB.reg",
    "sysboost_XPundo.reg",  "sysboost_9xAll.reg",   "sysboost_9xAllundo.reg", "ZELMedium.reg",
    "ZELFast.reg",          "ZELSuper.reg",         "ZELTurbo.reg",           "weboost2kXp.reg",
    "weboost2kXpundo.reg",  "weboost9X.reg",        "weboost9Xundo.reg",      "lanboost2k.reg",
    "lanboost2kundo.reg",   "lanboost9x.reg",       "lanboost9xundo.reg"};

class TweakPacksTest : public optimizer::testing::ControllerTest {
protected:
    testsupport::TempFolder folder{"KorvanePacks"};
    bool nt = true;
    std::int64_t totalPhys = 1024 * kMiB;
    TweakPacks* packs = nullptr;  // the program's, made with the optimizer window's parts
    WindowsFolderQuery windowsFolder_;

    void SetUp() override {
        ControllerTest::SetUp();
        programFolder = folder.path();
        CreateDirectoryA(folder.File("Data").c_str(), nullptr);
        for (const char* file : kPackFiles) folder.Write(std::string("Data\\") + file, "REGEDIT4\r\n\r\n");
        MakePacks();
    }
    void TearDown() override {
        packs = nullptr;
        ControllerTest::TearDown();
        for (const char* file : kPackFiles) DeleteFileA(folder.File(std::string("Data\\") + file).c_str());
        RemoveDirectoryA(folder.File("Data").c_str());
    }
    TweakSeams PackSeams() override {
        TweakSeams seams = ControllerTest::PackSeams();
        seams.windowsFolder = windowsFolder_;
        seams.isWinNT = [this] { return nt; };
        seams.totalPhys = [this] { return totalPhys; };
        return seams;
    }
    // The optimizer window's parts made again with the packs on this Windows folder.
    void MakePacks(WindowsFolderQuery windowsFolder = {}) {
        windowsFolder_ = std::move(windowsFolder);
        RemakeSame();
        packs = &optimizer->packs();
        packs->BuildRegeditCommand();
    }

    std::string WindowsFolder() {
        char buffer[MAX_PATH] = {};
        GetWindowsDirectoryA(buffer, MAX_PATH);
        return buffer;
    }
    // The command line the editor is started with for a file of Data.
    std::string CommandFor(const std::string& file) {
        std::string line = WindowsFolder();
        line += "\\regedit.exe /s \"";
        line += folder.path();
        line += "\\Data\\";
        line += file;
        line.push_back('"');
        return line;
    }
    int Holder(const char* name) { return window->Named<optimizer::CheckBox>(name).Value(); }
    bool ButtonEnabled(const std::string& name) { return window->Named<controls::MyButton>(name).Enabled(); }
    std::string StateText(const char* suffix) { return window->Named<optimizer::Label>(std::string("LabAttivo") + suffix).Text(); }
};

}  // namespace tweaks::testing
