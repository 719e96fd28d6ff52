// One real run of the whole program on this machine's memory.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "console_fixture.h"
#include "machine.h"

namespace zelram {
namespace {

using testing::ScreenBuffer;

std::string Trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

TEST(ZelramProgram, PurgesTheMachineAndReportsOnItsConsole) {
    ScreenBuffer buffer(0x07, /*inheritable=*/true);
    ASSERT_TRUE(buffer.valid());

    const std::string exe = KORVANE_PROGRAM_DIR "/Data/zelram.exe";
    std::string commandLine = "zelram.exe /fast extra arguments";  // ignored by the tool
    STARTUPINFOA si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    si.hStdOutput = buffer.handle();
    si.hStdError = buffer.handle();
    PROCESS_INFORMATION pi{};
    ASSERT_TRUE(CreateProcessA(exe.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                               &si, &pi))
        << "cannot start " << exe << ": error " << GetLastError();
    CloseHandle(pi.hThread);
    ASSERT_EQ(WaitForSingleObject(pi.hProcess, 120'000), WAIT_OBJECT_0);
    DWORD exitCode = 99;
    GetExitCodeProcess(pi.hProcess, &exitCode);
    CloseHandle(pi.hProcess);
    EXPECT_EQ(exitCode, 0u);

    SystemMemory memory;
    const auto megabytes = static_cast<std::int32_t>(MegabytesOf(memory.TotalPhys()));
    const auto blocks = std::min<std::int32_t>(megabytes, 1024);

    EXPECT_EQ(buffer.Row(3).rfind("  Tot: " + std::to_string(megabytes) + "Mb  Free: ", 0), 0u) << buffer.Row(3);
    EXPECT_EQ(Trimmed(buffer.Row(4)), "  deframmentazione eseguita!");
    EXPECT_EQ(Trimmed(buffer.Row(5)),
              "  Unswap: " + std::to_string(2 * blocks) + "/" + std::to_string(2 * megabytes));
    const std::string freeRow = Trimmed(buffer.Row(7));
    EXPECT_EQ(freeRow.rfind("  Free: ", 0), 0u) << freeRow;
    EXPECT_EQ(freeRow.substr(freeRow.size() - 2), "Mb");
    EXPECT_NE(Trimmed(buffer.Row(13)), "");
}

}  // namespace
}  // namespace zelram
