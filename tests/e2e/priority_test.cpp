// The priorities the running program gives itself at start-up, read from
// outside as a task manager reads them: the process in the high class, the
// thread of its windows at the highest priority of that class.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "tests/e2e/program_driver.h"
#include "win32/handle.h"

namespace {

// The names a task manager shows.
std::string ClassName(DWORD priorityClass) {
    switch (priorityClass) {
    case IDLE_PRIORITY_CLASS: return "low";
    case BELOW_NORMAL_PRIORITY_CLASS: return "below normal";
    case NORMAL_PRIORITY_CLASS: return "normal";
    case ABOVE_NORMAL_PRIORITY_CLASS: return "above normal";
    case HIGH_PRIORITY_CLASS: return "high";
    case REALTIME_PRIORITY_CLASS: return "realtime";
    }
    return "class " + std::to_string(priorityClass);
}

std::string ThreadPriorityName(int priority) {
    switch (priority) {
    case THREAD_PRIORITY_IDLE: return "idle";
    case THREAD_PRIORITY_LOWEST: return "lowest";
    case THREAD_PRIORITY_BELOW_NORMAL: return "below normal";
    case THREAD_PRIORITY_NORMAL: return "normal";
    case THREAD_PRIORITY_ABOVE_NORMAL: return "above normal";
    case THREAD_PRIORITY_HIGHEST: return "highest";
    case THREAD_PRIORITY_TIME_CRITICAL: return "time critical";
    }
    return "priority " + std::to_string(priority);
}

using e2e::ProgramCopy;
using e2e::RunningProgram;

TEST(StartPriorities, TheProcessRunsHighAndItsWindowThreadHighest) {
    ProgramCopy copy("Korvane Priority");
    RunningProgram program(copy);
    ASSERT_NE(program.window(), nullptr);

    win32::UniqueHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, program.id()));
    ASSERT_TRUE(process) << "OpenProcess: " << GetLastError();
    EXPECT_EQ(ClassName(GetPriorityClass(process.get())), "high");

    const DWORD uiThread = GetWindowThreadProcessId(program.window(), nullptr);
    win32::UniqueHandle thread(OpenThread(THREAD_QUERY_LIMITED_INFORMATION, FALSE, uiThread));
    ASSERT_TRUE(thread) << "OpenThread: " << GetLastError();
    EXPECT_EQ(ThreadPriorityName(GetThreadPriority(thread.get())), "highest");
}

}  // namespace
