// One copy of the program at a time: a second start ends at once, without a
// window, and the first copy goes on.
#include <gtest/gtest.h>
#include <windows.h>

#include "tests/e2e/program_driver.h"

namespace {

using e2e::HasWindows;
using e2e::ProgramCopy;
using e2e::RunningProgram;

TEST(SingleInstance, ASecondCopyEndsWithoutAWindowAndTheFirstGoesOn) {
    ProgramCopy copy("Korvane Twice");
    RunningProgram first(copy);
    ASSERT_NE(first.window(), nullptr);

    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    std::string commandLine = e2e::Quoted(copy.Exe());
    ASSERT_TRUE(CreateProcessA(copy.Exe().c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               copy.folder().path().c_str(), &si, &pi));
    win32::UniqueHandle second(pi.hProcess), thread(pi.hThread);
    ASSERT_EQ(WaitForSingleObject(second.get(), 10000), WAIT_OBJECT_0);
    DWORD code = 1;
    GetExitCodeProcess(second.get(), &code);
    EXPECT_EQ(code, 0u);
    EXPECT_FALSE(HasWindows(pi.dwProcessId));

    DWORD_PTR ignored = 0;
    EXPECT_TRUE(SendMessageTimeoutA(first.window(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &ignored));
    EXPECT_TRUE(IsWindowVisible(first.window()));
    EXPECT_EQ(WaitForSingleObject(first.process(), 0), static_cast<DWORD>(WAIT_TIMEOUT));
}

}  // namespace
