// A pack's Apply, and then its Restore, disable the button just clicked: the
// screen shows it disabled at once, exactly as the other family's buttons of
// the same caption that were never touched, not focused like a live button.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "tests/e2e/program_driver.h"
#include "tests/e2e/screen_pixels.h"
#include "tests/e2e/side_menu_keys.h"

namespace {

using e2e::ProgramCopy;
using e2e::RunningProgram;

// The button with `text` on a pack row of the panel: the upper row is 2k/XP, the lower 98/ME.
HWND PackButton(const RunningProgram& program, const std::string& panelTitle, const std::string& text, bool upper) {
    HWND panel = RunningProgram::FindIn(program.window(), "KorvaneContainer", panelTitle);
    HWND best = nullptr;
    LONG bestTop = 0;
    for (HWND w = panel ? GetWindow(panel, GW_CHILD) : nullptr; w; w = GetWindow(w, GW_HWNDNEXT)) {
        if (RunningProgram::TextOf(w) != text) continue;
        RECT r{};
        GetWindowRect(w, &r);
        if (!best || (upper ? r.top < bestTop : r.top > bestTop)) best = w, bestTop = r.top;
    }
    return best;
}

enum class ClickBy { Mouse, Automation };

void Click(HWND button, ClickBy by) {
    if (by == ClickBy::Automation) {
        SendMessageA(button, BM_CLICK, 0, 0);
        return;
    }
    SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(8, 8));
    SendMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(8, 8));
}

TEST(PackButtons, TheClickedButtonShowsDisabledAtOnce) {
    ProgramCopy copy("Korvane Disabled Look");
    RunningProgram program(copy);
    ASSERT_NE(program.window(), nullptr);
    ASSERT_TRUE(e2e::WaitUntil([&] { return program.Splash() == nullptr; }, 10000));
    e2e::SideMenuKeys(program).Choose(4);  // Internet Acceleration
    const std::string panel = "Internet Acceleration";

    // Applied, then restored: each click leaves its own button disabled.
    const struct {
        const char* caption;
        ClickBy by;
    } steps[] = {{"Apply", ClickBy::Mouse}, {"Restore", ClickBy::Automation}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.caption);
        const HWND clicked = PackButton(program, panel, step.caption, true);
        // On the NT family the 98/ME row is out of reach: never enabled, never focused.
        const HWND untouched = PackButton(program, panel, step.caption, false);
        ASSERT_NE(clicked, nullptr);
        ASSERT_NE(untouched, nullptr);
        ASSERT_TRUE(IsWindowEnabled(clicked));
        ASSERT_FALSE(IsWindowEnabled(untouched));

        Click(clicked, step.by);
        EXPECT_FALSE(IsWindowEnabled(clicked));
        e2e::Settle(program.window());
        const e2e::ScreenPixels shown = e2e::OnScreen(clicked);
        // Boost.inf was written: its notice lies over the lower row, not over
        // the clicked button, for two seconds. Nothing draws the clicked button
        // again meanwhile.
        const auto notice = [&] { return program.Find("KorvaneSaveOk", "Options have been Saved!"); };
        if (HWND shownNotice = notice()) {
            RECT a{}, b{}, common{};
            GetWindowRect(shownNotice, &a);
            GetWindowRect(clicked, &b);
            EXPECT_FALSE(IntersectRect(&common, &a, &b)) << "the notice covers the clicked button";
        }
        ASSERT_TRUE(e2e::WaitUntil([&] { return !IsWindowVisible(notice()); }, 10000));
        e2e::Settle(program.window());
        const e2e::ScreenPixels disabled = e2e::OnScreen(untouched);
        EXPECT_TRUE(shown == disabled) << e2e::Differences(shown, disabled);
    }
}

}  // namespace
