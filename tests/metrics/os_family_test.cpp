/*
 * Checks IsWinNT through a VersionSource fake that records the size field it is handed and writes
 * the chosen platform even when it fails. Only platform 2 counts as the NT family; a failed call
 * counts as not NT whatever it wrote; and the real system under Wine reports NT.
 */
#include "metrics/os_family.h"

#include <gtest/gtest.h>

namespace metrics {
namespace {

class FakeVersion : public VersionSource {
public:
    DWORD platform = 0;
    bool fails = false;
    DWORD sizeSeen = 0;
    bool GetVersion(OSVERSIONINFOA& info) override {
        sizeSeen = info.dwOSVersionInfoSize;
        info.dwPlatformId = platform;  // a failing call may still have written
        return !fails;
    }
};

TEST(IsWinNTTest, OnlyPlatformTwoIsTheNTFamily) {
    const struct {
        DWORD platform;
        bool nt;
    } cases[] = {{0, false}, {1, false}, {2, true}, {3, false}};
    for (const auto& c : cases) {
        FakeVersion version;
        version.platform = c.platform;
        EXPECT_EQ(IsWinNT(version), c.nt) << c.platform;
        // 148 is sizeof(OSVERSIONINFOA), which the caller must put in the size field before the
        // call.
        EXPECT_EQ(version.sizeSeen, 148u);
    }
}

TEST(IsWinNTTest, FailedCallIsNotNT) {
    FakeVersion version;
    version.platform = 2;
    version.fails = true;
    // The fake wrote platform 2 before failing, so the result must rest on the failure alone.
    EXPECT_FALSE(IsWinNT(version));
}

TEST(IsWinNTTest, WineReportsTheNTFamily) { EXPECT_TRUE(IsWinNT()); }

}  // namespace
}  // namespace metrics
