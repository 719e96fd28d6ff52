// Option files that a careless or hostile hand wrote: a value no conversion can
// hold sits before the good ones, and the program starts with every good
// value in force and each bad one's control as it was.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "tests/e2e/panels.h"
#include "tests/e2e/program_driver.h"

namespace {

using e2e::ProgramCopy;
using e2e::RunningProgram;

bool Checked(HWND button) { return SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED; }

TEST(HostileOptionFiles, EachBadValueSpoilsOnlyItsOwnControl) {
    const std::string digits400(400, '9');
    const std::string zeros400(400, '0');
    ProgramCopy copy("Korvane Hostile Options");
    // The first key overflows any number; before, it ended the loading there.
    copy.folder().Write("Settings.inf", "[settings]\r\n"
                                        "scheck1=" + digits400 + "\r\n"
                                        "scheck2=1\r\n"
                                        "scheck3=0." + zeros400 + "1\r\n"
                                        "soption1=1e400\r\n"
                                        "soption3=True\r\n"
                                        "soption4=-inf\r\n"
                                        "soption5=" + std::string("\0" "0", 2) + "\r\n"
                                        "soption7=True\r\n"
                                        "sslider1=-" + std::string(1500, '7') + "\r\n"
                                        "sslider2=23\r\n");
    copy.folder().Write("Boost.inf", "[settings]\r\n"
                                     "scheck4=" + digits400 + "\r\n"
                                     "soptionC3=0." + zeros400 + "1\r\n");

    RunningProgram program(copy);
    ASSERT_NE(program.window(), nullptr);
    // Left as they were: off, the CPU meter, the RAM threshold at 60.
    EXPECT_FALSE(Checked(program.Find("Button", "Launch at Windows startup")));
    EXPECT_FALSE(Checked(program.Find("Button", "Hide at startup")));
    EXPECT_TRUE(Checked(program.Find("Button", "CPU Meter")));
    EXPECT_FALSE(Checked(program.Find("Button", "RAM Meter")));
    // In force: the keys between and after the bad ones.
    EXPECT_TRUE(Checked(program.Find("Button", "Activate Automatic Defrag")));
    EXPECT_TRUE(Checked(program.Find("Button", "High")));
    EXPECT_FALSE(Checked(program.Find("Button", "Low")));
    EXPECT_FALSE(Checked(program.Find("Button", "Normal")));
    EXPECT_TRUE(Checked(program.Find("Button", "with Normal Defrag")));
    EXPECT_FALSE(Checked(program.Find("Button", "with Fast-Defrag")));
    HWND ram = e2e::ThresholdSlider(program, true), cpu = e2e::ThresholdSlider(program, false);
    ASSERT_NE(ram, cpu);
    EXPECT_EQ(SendMessageA(ram, TBM_GETPOS, 0, 0), 60);
    EXPECT_EQ(SendMessageA(cpu, TBM_GETPOS, 0, 0), 23);
    EXPECT_NE(program.Find("Static", "60 %"), nullptr);
    EXPECT_NE(program.Find("Static", "23 %"), nullptr);
    EXPECT_NE(program.Find("Static", "CPU load / 30 sec."), nullptr);
    // Boost.inf: after the overflow, a tiny fraction is a number other than zero.
    EXPECT_TRUE(Checked(program.Find("Button", "Super")));
    EXPECT_FALSE(Checked(program.Find("Button", "Media")));
    EXPECT_FALSE(Checked(program.Find("Button", "Turbo")));
    ASSERT_TRUE(program.Close());
}

}  // namespace
