// The priorities the running program gives itself at start-up, read from
// outside as a task manager reads them: the process in the high class, the
// thread of its windows at the highest priority of that class.
#include <gtest/gtest.h>
#include <windows.h>

#include "handle.h"
#include "program_driver.h"

namespace {

using e2e::ProgramCopy;
using e2e::RunningProgram;

TEST(StartPriorities, TheProcessRunsHighAndItsWindowThreadHighest) {
    ProgramCopy copy("Korvane Priority");
    RunningProgram program(copy);
    ASSERT_NE(program.window(), nullptr);

    win32::UniqueHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, program.id()));
    ASSERT_TRUE(process) << "OpenProcess: " << GetLastError();
    EXPECT_EQ(GetPriorityClass(process.get()), static_cast<DWORD>(HIGH_PRIORITY_CLASS))
        << "0x80 is high, 0x20 normal";

    const DWORD uiThread = GetWindowThreadProcessId(program.window(), nullptr);
    win32::UniqueHandle thread(OpenThread(THREAD_QUERY_LIMITED_INFORMATION, FALSE, uiThread));
    ASSERT_TRUE(thread) << "OpenThread: " << GetLastError();
    EXPECT_EQ(GetThreadPriority(thread.get()), THREAD_PRIORITY_HIGHEST) << "2 is highest, 0 normal";
}

}  // namespace
