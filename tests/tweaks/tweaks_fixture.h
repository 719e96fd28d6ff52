#pragma once
// The optimizer window with its controller and the tweak packs, a program
// folder in a temporary folder whose Data holds every pack file, and the
// program starts recorded instead of made.
#include <string>

#include "controller_fixture.h"
#include "my_button.h"
#include "pack_catalogue.h"
#include "temp_folder.h"
#include "tweak_packs.h"

namespace tweaks::testing {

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
    std::unique_ptr<TweakPacks> packs;

    void SetUp() override {
        ControllerTest::SetUp();
        programFolder = folder.path();
        CreateDirectoryA(folder.File("Data").c_str(), nullptr);
        for (const char* file : kPackFiles) folder.Write(std::string("Data\\") + file, "REGEDIT4\r\n\r\n");
        MakePacks();
    }
    void TearDown() override {
        packs.reset();
        ControllerTest::TearDown();
        for (const char* file : kPackFiles) DeleteFileA(folder.File(std::string("Data\\") + file).c_str());
        RemoveDirectoryA(folder.File("Data").c_str());
    }
    void MakePacks(WindowsFolderQuery windowsFolder = {}) {
        packs.reset();
        TweakSeams seams;
        seams.launcher = &launcher;
        seams.messages = &messages;
        seams.programFolder = [this] { return programFolder; };
        seams.windowsFolder = std::move(windowsFolder);
        seams.isWinNT = [this] { return nt; };
        seams.totalPhys = [this] { return totalPhys; };
        packs = std::make_unique<TweakPacks>(*window, controller->options(), std::move(seams));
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
    int Holder(const char* name) { return window->check(name).Value(); }
    bool ButtonEnabled(const std::string& name) { return window->button(name).Enabled(); }
    std::string StateText(const char* suffix) { return window->label(std::string("LabAttivo") + suffix).Text(); }
};

}  // namespace tweaks::testing
