// A skinned button that becomes disabled is drawn disabled at once, on the
// screen too, whatever it showed before: also when its own click disabled it
// (an Apply that leaves nothing more to apply) while it had the focus.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "controls/my_button.h"
#include "tests/controls/button/button_host.h"
#include "win32/gdi.h"

namespace {

using controls::ButtonState;
using controls::MyButton;

constexpr RECT kPlace{10, 10, 91, 35};
constexpr RECT kBeside{10, 50, 91, 75};

// What the screen shows of the button: its window's pixels as they are, not
// drawn again for the question.
std::vector<COLORREF> OnScreen(HWND button) {
    RECT r{};
    GetClientRect(button, &r);
    win32::WindowDC window(button);
    win32::MemoryDC dc(window.get());
    win32::Bitmap bitmap(CreateCompatibleBitmap(window.get(), r.right, r.bottom));
    std::vector<COLORREF> pixels;
    {
        win32::SelectScope hold(dc.get(), bitmap.get());
        BitBlt(dc.get(), 0, 0, r.right, r.bottom, window.get(), 0, 0, SRCCOPY);
        for (int y = 0; y < r.bottom; ++y)
            for (int x = 0; x < r.right; ++x) pixels.push_back(GetPixel(dc.get(), x, y));
    }
    return pixels;
}

// How many pixels differ, and the first one that does.
std::string Differences(const std::vector<COLORREF>& seen, const std::vector<COLORREF>& expected, int width) {
    if (seen.size() != expected.size()) return "sizes differ";
    int count = 0;
    std::string first;
    for (size_t i = 0; i < seen.size(); ++i) {
        if (seen[i] == expected[i]) continue;
        if (!count++) {
            char text[96];
            std::snprintf(text, sizeof text, " (first at %d, %d: %06lx for %06lx)", static_cast<int>(i % width),
                          static_cast<int>(i / width), seen[i], expected[i]);
            first = text;
        }
    }
    return std::to_string(count) + " pixels differ" + first;
}

enum class ClickBy { Automation, Mouse, SpaceBar, Enter };

struct Way {
    const char* name;
    ClickBy by;
};
void PrintTo(const Way& way, std::ostream* os) { *os << way.name; }

void ClickFocused(MyButton& b, ClickBy by) {
    const HWND h = b.hwnd();
    SetFocus(h);
    switch (by) {
    case ClickBy::Automation: SendMessageA(h, BM_CLICK, 0, 0); break;
    case ClickBy::Mouse:
        SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
        SendMessageA(h, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
        break;
    case ClickBy::SpaceBar:
        SendMessageA(h, WM_KEYDOWN, VK_SPACE, 0);
        SendMessageA(h, WM_KEYUP, VK_SPACE, 0xC0000001);
        break;
    case ClickBy::Enter:
        SendMessageA(h, WM_KEYDOWN, VK_RETURN, 0);
        SendMessageA(h, WM_CHAR, 13, 0);
        break;
    }
}

class DisabledByItsClick : public ::testing::TestWithParam<Way> {};

TEST_P(DisabledByItsClick, IsDrawnDisabledNotFocused) {
    buttontest::Host host(200, 100, true);
    MyButton b(host.hwnd(), kPlace, MyButton::NewControlProperties("Apply"), host.Finder());
    // The look to expect: the same button, disabled and never touched.
    MyButton reference(host.hwnd(), kBeside, MyButton::NewControlProperties("Apply"), host.Finder());
    reference.SetEnabled(false);
    const buttontest::Image disabled(reference.hwnd());

    int clicks = 0;
    auto click = b.Click.Connect([&] {
        ++clicks;
        b.SetEnabled(false);
    });
    ClickFocused(b, GetParam().by);
    ASSERT_EQ(clicks, 1);
    EXPECT_FALSE(IsWindowEnabled(b.hwnd()));
    EXPECT_EQ(b.State(), ButtonState::Disabled);
    const buttontest::Image drawn(b.hwnd());
    EXPECT_EQ(drawn.pixels(), disabled.pixels()) << "drawn: " << Differences(drawn.pixels(), disabled.pixels(), 81);
    const std::vector<COLORREF> screen = OnScreen(b.hwnd());
    EXPECT_EQ(screen, disabled.pixels()) << "on screen: " << Differences(screen, disabled.pixels(), 81);
    ReleaseCapture();
}

INSTANTIATE_TEST_SUITE_P(Ways, DisabledByItsClick,
                         ::testing::Values(Way{"Automation", ClickBy::Automation}, Way{"Mouse", ClickBy::Mouse},
                                           Way{"SpaceBar", ClickBy::SpaceBar}, Way{"Enter", ClickBy::Enter}),
                         [](const auto& info) { return std::string(info.param.name); });

// Disabled by the program while it has the focus, and enabled again later:
// the screen follows each step at once.
TEST(ButtonDisabledWithTheFocus, ShowsDisabledAtOnceAndNormalWhenEnabledAgain) {
    buttontest::Host host(200, 100, true);
    MyButton b(host.hwnd(), kPlace, MyButton::NewControlProperties("Defrag"), host.Finder());
    MyButton reference(host.hwnd(), kBeside, MyButton::NewControlProperties("Defrag"), host.Finder());
    const buttontest::Image normal(reference.hwnd());
    reference.SetEnabled(false);
    const buttontest::Image disabled(reference.hwnd());
    ASSERT_NE(normal.pixels(), disabled.pixels());

    SetFocus(b.hwnd());
    ASSERT_EQ(b.State(), ButtonState::Focused);
    b.SetEnabled(false);
    EXPECT_EQ(b.State(), ButtonState::Disabled);
    std::vector<COLORREF> screen = OnScreen(b.hwnd());
    EXPECT_EQ(screen, disabled.pixels()) << "disabled: " << Differences(screen, disabled.pixels(), 81);

    // The focus cannot come back to it while it is disabled.
    SetFocus(b.hwnd());
    screen = OnScreen(b.hwnd());
    EXPECT_EQ(screen, disabled.pixels()) << "focus asked for: " << Differences(screen, disabled.pixels(), 81);

    b.SetEnabled(true);
    EXPECT_EQ(b.State(), ButtonState::Normal);
    screen = OnScreen(b.hwnd());
    EXPECT_EQ(screen, normal.pixels()) << "enabled again: " << Differences(screen, normal.pixels(), 81);
}

}  // namespace
