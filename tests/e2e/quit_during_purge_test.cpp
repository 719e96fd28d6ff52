// Closing the program while a Fast-Defrag yields to the event loop: the close
// comes inside the purge's yields, and the program must still end, cleanly
// and without a word to the user.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>

#include "tests/e2e/program_driver.h"
#include "tests/support/message_pump.h"

namespace {

using e2e::ProgramCopy;
using e2e::RunningProgram;
using testsupport::PumpUntil;

// Every dialog window the process makes, by caption, as an accessibility tool
// hears of it: a message box that the pending quit closes at once is seen too.
class DialogWatch {
public:
    explicit DialogWatch(DWORD process) {
        watch_ = this;
        hook_ = SetWinEventHook(EVENT_OBJECT_CREATE, EVENT_OBJECT_SHOW, nullptr, Heard, process, 0,
                                WINEVENT_OUTOFCONTEXT);
    }
    DialogWatch(const DialogWatch&) = delete;
    DialogWatch& operator=(const DialogWatch&) = delete;
    ~DialogWatch() {
        if (hook_) UnhookWinEvent(hook_);
        watch_ = nullptr;
    }
    bool hooked() const { return hook_ != nullptr; }
    const std::string& seen() const { return seen_; }

private:
    static void CALLBACK Heard(HWINEVENTHOOK, DWORD, HWND w, LONG object, LONG, DWORD, DWORD) {
        char name[64] = {};
        if (!watch_ || object != OBJID_WINDOW || !GetClassNameA(w, name, sizeof name)) return;
        if (std::string(name) != "#32770") return;
        // The caption as the system keeps it: no message to a thread that waits for this call.
        char caption[256] = {};
        GetWindowTextA(w, caption, sizeof caption);
        // A box closed by the pending quit is heard only as made, before it has a caption.
        const std::string quoted = caption[0] ? std::string("\"") + caption + "\"" : "a dialog window";
        if (watch_->seen_.find(quoted) == std::string::npos)
            watch_->seen_ += (watch_->seen_.empty() ? "" : ", ") + quoted;
    }
    static inline DialogWatch* watch_ = nullptr;
    HWINEVENTHOOK hook_ = nullptr;
    std::string seen_;
};

TEST(QuitDuringPurge, TheCloseBoxDuringAFastDefragEndsTheProgramWithoutAWord) {
    ProgramCopy copy("Korvane Quit Purge");
    RunningProgram program(copy);
    ASSERT_NE(program.window(), nullptr);
    HWND fast = program.Find("KorvaneMyButton", "Fast-Defrag");
    ASSERT_NE(fast, nullptr);
    DialogWatch dialogs(program.id());
    ASSERT_TRUE(dialogs.hooked());

    // Both posted at once: the purge starts first and yields, and the close is
    // handled inside one of its yields.
    PostMessageA(fast, BM_CLICK, 0, 0);
    PostMessageA(program.window(), WM_CLOSE, 0, 0);

    EXPECT_TRUE(PumpUntil([&] { return program.Ended(); }, 60000)) << "still running a minute after the close";
    testsupport::PumpFor(200);  // events still on their way
    EXPECT_EQ(dialogs.seen(), "") << "message boxes came up after the close";
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(program.process(), &code);
    EXPECT_EQ(code, 0u) << "exit code 0x" << std::hex << code;
}

}  // namespace
