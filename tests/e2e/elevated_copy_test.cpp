// A copy of the program that runs elevated holds the one-copy name where a
// normal copy may not open it: the normal copy is refused access to it, and
// that refusal too means another copy runs. It ends at once, without a window.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "tests/e2e/program_driver.h"
#include "win32/handle.h"

namespace {

using e2e::HasWindows;
using e2e::ProgramCopy;

// The name the program takes for its run, held as an elevated copy holds it
// seen from a normal one: a security descriptor whose empty list grants
// nobody anything, so anyone else who asks for it is refused.
class NameNobodyMayOpen {
public:
    explicit NameNobodyMayOpen(const char* name) {
        InitializeSecurityDescriptor(&descriptor_, SECURITY_DESCRIPTOR_REVISION);
        InitializeAcl(acl(), sizeof acl_, ACL_REVISION);
        SetSecurityDescriptorDacl(&descriptor_, TRUE, acl(), FALSE);
        SECURITY_ATTRIBUTES attributes{sizeof attributes, &descriptor_, FALSE};
        mutex_.Reset(CreateMutexA(&attributes, FALSE, name));
    }
    bool held() const { return mutex_.get() != nullptr; }

private:
    ACL* acl() { return reinterpret_cast<ACL*>(acl_); }
    SECURITY_DESCRIPTOR descriptor_{};
    alignas(DWORD) unsigned char acl_[64] = {};
    win32::UniqueHandle mutex_;
};

TEST(ElevatedFirstCopy, ACopyRefusedTheNameEndsAtOnceWithoutAWindow) {
    NameNobodyMayOpen first("Korvane2.zel2");
    ASSERT_TRUE(first.held());
    // What a normal copy meets: the name is there and refused.
    SetLastError(0);
    HANDLE opened = CreateMutexA(nullptr, FALSE, "Korvane2.zel2");
    const DWORD error = GetLastError();
    if (opened) CloseHandle(opened);
    ASSERT_EQ(opened, nullptr);
    ASSERT_EQ(error, static_cast<DWORD>(ERROR_ACCESS_DENIED));

    ProgramCopy copy("Korvane Elevated");
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    std::string commandLine = e2e::Quoted(copy.Exe());
    ASSERT_TRUE(CreateProcessA(copy.Exe().c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               copy.folder().path().c_str(), &si, &pi));
    win32::UniqueHandle second(pi.hProcess), thread(pi.hThread);
    const bool ended = WaitForSingleObject(second.get(), 10000) == WAIT_OBJECT_0;
    EXPECT_TRUE(ended) << "the second copy still runs 10 s after its start";
    EXPECT_FALSE(HasWindows(pi.dwProcessId)) << "the second copy made a window";
    if (!ended) {
        TerminateProcess(second.get(), 1);
        WaitForSingleObject(second.get(), 10000);
        return;
    }
    DWORD code = 1;
    GetExitCodeProcess(second.get(), &code);
    EXPECT_EQ(code, 0u);
}

}  // namespace
