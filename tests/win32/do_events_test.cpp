// A quit that comes while a yield runs: the yield leaves it for the main loop,
// which must still see it with its exit code, or the program would never end.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "tests/win32/platform_loop.h"
#include "win32/do_events.h"

namespace {

using testsupport::CountingWindow;

constexpr UINT kQuit = WM_APP, kWork = WM_APP + 1, kNestedYield = WM_APP + 2;
constexpr int kExitCode = 7;

// The main loop after the yield, as the program's own: GetMessage until it
// answers WM_QUIT. A thread timer ends the wait if the quit was lost.
struct Outcome {
    bool quit = false;
    int exitCode = -1;
    std::vector<UINT> before;  // the messages of the test window that came first
};

Outcome RunMainLoop() {
    Outcome outcome;
    const UINT_PTR guard = SetTimer(nullptr, 0, 5000, nullptr);
    MSG msg;
    for (;;) {
        const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        if (got == 0) {
            outcome.quit = true;
            outcome.exitCode = static_cast<int>(msg.wParam);
            break;
        }
        if (got == -1 || (msg.message == WM_TIMER && msg.hwnd == nullptr && msg.wParam == guard)) break;
        if (msg.message >= WM_APP) outcome.before.push_back(msg.message);
        DispatchMessageA(&msg);
    }
    KillTimer(nullptr, guard);
    return outcome;
}

class QuitDuringYield : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(window.hwnd(), nullptr);
        window.OnApp = [this](UINT message) {
            handled.push_back(message);
            if (message == kQuit) PostQuitMessage(kExitCode);
            if (message == kNestedYield) {
                win32::DoEvents();
                handled.push_back(0);  // back from the inner yield
            }
        };
    }
    void Post(UINT message) { PostMessageA(window.hwnd(), message, 0, 0); }
    // Names the messages the window handled, in order.
    std::string Handled() const {
        std::string text;
        for (UINT m : handled) {
            if (!text.empty()) text += ", ";
            text += m == kQuit ? "quit" : m == kWork ? "work" : m == kNestedYield ? "nested yield" : "inner yield over";
        }
        return text;
    }

    CountingWindow window;
    std::vector<UINT> handled;
};

TEST_F(QuitDuringYield, TheMainLoopStillEndsWithTheExitCodeAfterTheYieldHasDispatchedWhatWaited) {
    Post(kWork);
    Post(kQuit);
    Post(kWork);
    win32::DoEvents();
    EXPECT_EQ(Handled(), "work, quit, work") << "the yield dispatches every message that waits";

    const Outcome outcome = RunMainLoop();
    EXPECT_TRUE(outcome.quit) << "the main loop never saw the quit posted during the yield";
    EXPECT_EQ(outcome.exitCode, kExitCode);
    EXPECT_TRUE(outcome.before.empty()) << "messages left for the main loop: " << outcome.before.size();
}

// A handler that yields itself (as the purges do) while the quit comes: both
// the inner and the outer yield leave it, and the main loop sees it once.
TEST_F(QuitDuringYield, AQuitInsideANestedYieldReachesTheMainLoop) {
    Post(kNestedYield);
    Post(kQuit);
    win32::DoEvents();
    EXPECT_EQ(Handled(), "nested yield, quit, inner yield over");

    const Outcome outcome = RunMainLoop();
    EXPECT_TRUE(outcome.quit) << "the main loop never saw the quit posted during a nested yield";
    EXPECT_EQ(outcome.exitCode, kExitCode);
}

// A quit already waiting when the yield starts is not its to take either.
TEST_F(QuitDuringYield, AQuitWaitingBeforeTheYieldStaysForTheMainLoop) {
    PostQuitMessage(kExitCode);
    Post(kWork);
    win32::DoEvents();
    EXPECT_EQ(Handled(), "work");

    const Outcome outcome = RunMainLoop();
    EXPECT_TRUE(outcome.quit) << "the main loop never saw the quit that waited before the yield";
    EXPECT_EQ(outcome.exitCode, kExitCode);
}

}  // namespace
