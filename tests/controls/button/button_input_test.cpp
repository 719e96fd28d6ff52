// The button's state machine: sequences of mouse and key messages, with the
// events raised (and the state drawn when Click runs) and the state after each.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/my_button.h"
#include "tests/controls/button/button_host.h"

namespace {

using controls::ButtonState;
using controls::MyButton;

// Client size of every button in this file. The sequences treat kW and kH as the last pixel still
// inside, so kW + 1 or kH + 1 is outside.
constexpr int kW = 81, kH = 25;

// Gives the text the recorder writes in brackets. Any value outside the five named states reads
// "None", so an unexpected state shows up as a mismatch in the table.
const char* Name(ButtonState s) {
    switch (s) {
    case ButtonState::Normal: return "Normal";
    case ButtonState::Focused: return "Focused";
    case ButtonState::Hover: return "Hover";
    case ButtonState::Pressed: return "Pressed";
    case ButtonState::Disabled: return "Disabled";
    default: return "None";
    }
}

// One input a sequence step can apply. The Send switch maps each one to a window message, a focus
// or capture call, or a property setter on the button.
enum class In {
    Focus,      // the input focus arrives
    Blur,       // the input focus leaves
    LDown,      // left button down at (x, y)
    LUp,        // left button up at (x, y)
    LDouble,    // left double click at (x, y)
    RDown,      // right button down
    RUp,        // right button up
    Move,       // move with no button held
    DragMove,   // move with the left button held
    Key,        // key down, code x
    KeyUp,      // key up, code x
    Char,       // character x
    Disable,    // Enabled := false
    Enable,     // Enabled := true
    NoHover,    // DisableHover := true
    BmClick,    // BM_CLICK from outside (automation)
    WinDisable, // EnableWindow(FALSE) by the container
    CaptureLost,// another window takes the mouse capture
};

// One row of a sequence. x and y default to 10,10, a point inside the button, and key steps reuse
// x as the virtual-key or character code.
struct Step {
    // Left implicit so that a bare In value in a braced table list becomes a step at 10,10.
    Step(In what, int atX = 10, int atY = 10) : in(what), x(atX), y(atY) {}  // NOLINT: a bare input reads best in the table
    In in;
    int x, y;
};

// A named test case. Steps and expected strings are paired by index, and the test asserts both
// vectors have the same length before running any step.
struct Sequence {
    const char* name;
    std::vector<Step> steps;
    // Per step: the events raised, then the state drawn last, in brackets.
    std::vector<std::string> expected;
};

// Collects what the button raises during one step into a single line. Take then appends the state
// at that moment and clears the line, so the next step starts empty.
class Recorder {
public:
    explicit Recorder(MyButton& b) : b_(b) {
        // Click is a signal whose connection is kept in click_, while the other events are single
        // handlers assigned directly. Click records the state at the moment it runs, which is how
        // the table tells a click drawn as Pressed from one drawn as Focused.
        click_ = b.Click.Connect([this] { Add(std::string("Click:") + Name(b_.State())); });
        b.MouseHover = [this] { Add("Hover"); };
        b.MouseOut = [this] { Add("Out"); };
        b.MouseDown = [this](auto&, auto&, auto&, auto&) { Add("Down"); };
        b.MouseMove = [this](auto&, auto&, auto&, auto&) { Add("Move"); };
        b.MouseUp = [this](auto&, auto&, auto&, auto&) { Add("Up"); };
        b.KeyDown = [this](auto&, auto&) { Add("KeyDown"); };
        b.KeyPress = [this](auto&) { Add("KeyPress"); };
        b.KeyUp = [this](auto&, auto&) { Add("KeyUp"); };
    }
    // Each event is followed by a space, so a step that raised Down and Move reads "Down Move
    // [Pressed]" and a step that raised nothing reads just "[State]".
    void Add(const std::string& event) { line_ += event + " "; }
    std::string Take() {
        std::string out = line_ + "[" + Name(b_.State()) + "]";
        line_.clear();
        return out;
    }

private:
    MyButton& b_;
    win32::Connection click_;
    std::string line_;
};

// Applies one step to the button. SendMessageA runs the button's handler before returning, so the
// recorder's line is complete when Send comes back.
void Send(MyButton& b, const Step& step) {
    const HWND h = b.hwnd();
    // Packs the step's x and y into the low and high words that the mouse messages read. Key,
    // focus and property steps ignore it.
    const LPARAM at = MAKELPARAM(step.x, step.y);
    switch (step.in) {
    case In::Focus: SetFocus(h); break;
    // Moving the focus to the parent host window takes it off the button.
    case In::Blur: SetFocus(GetParent(h)); break;
    case In::LDown: SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, at); break;
    case In::LUp: SendMessageA(h, WM_LBUTTONUP, 0, at); break;
    case In::LDouble: SendMessageA(h, WM_LBUTTONDBLCLK, MK_LBUTTON, at); break;
    case In::RDown: SendMessageA(h, WM_RBUTTONDOWN, MK_RBUTTON, at); break;
    case In::RUp: SendMessageA(h, WM_RBUTTONUP, 0, at); break;
    case In::Move: SendMessageA(h, WM_MOUSEMOVE, 0, at); break;
    case In::DragMove: SendMessageA(h, WM_MOUSEMOVE, MK_LBUTTON, at); break;
    // Key steps carry their code in x, which is sent as wParam.
    case In::Key: SendMessageA(h, WM_KEYDOWN, step.x, 0); break;
    // Builds the key-release lParam as Win32 lays it out: a repeat count of 1, with the
    // previous-state and transition bits set.
    case In::KeyUp: SendMessageA(h, WM_KEYUP, step.x, 0xC0000001); break;
    case In::Char: SendMessageA(h, WM_CHAR, step.x, 0); break;
    case In::Disable: b.SetEnabled(false); break;
    case In::Enable: b.SetEnabled(true); break;
    case In::NoHover: b.SetDisableHover(true); break;
    case In::BmClick: SendMessageA(h, BM_CLICK, 0, 0); break;
    case In::WinDisable: EnableWindow(h, FALSE); break;
    // Giving the capture to the host window takes it away from the button.
    case In::CaptureLost: SetCapture(GetParent(h)); break;
    }
}

// The shared first step of most sequences.
const Step kFocus{In::Focus};
// Make table rows read as an input plus a position, or an input plus a key code. Key sets y to 0.
Step At(In in, int x, int y) { return {in, x, y}; }
Step Key(In in, int code) { return {in, code, 0}; }
// Larger than kW (81), so any move to this x lands outside the button.
constexpr int kOutX = 120;

// Every sequence runs on a fresh button that the test has checked is Normal, with anything
// recorded at creation discarded. Each string is what Recorder::Take should return after the
// matching step.
const std::vector<Sequence> kSequences = {
    {"PressLeaveComeBackRelease",
     {kFocus, At(In::LDown, 10, 10), At(In::DragMove, kOutX, 10), At(In::DragMove, kOutX + 5, 12),
      At(In::DragMove, 20, 10), At(In::LUp, 20, 10)},
     {"[Focused]", "Down Move [Pressed]", "Move Hover [Hover]", "Move Hover [Hover]", "Move [Pressed]",
      "Up Click:Normal [Focused]"}},
    {"ReleaseOutside",
     {kFocus, At(In::LDown, 10, 10), At(In::DragMove, kOutX, 10), At(In::LUp, kOutX, 10)},
     {"[Focused]", "Down Move [Pressed]", "Move Hover [Hover]", "Up [Focused]"}},
    {"RightButtonOnFocusedButton",
     {kFocus, At(In::RDown, 10, 10), At(In::RUp, 10, 10)},
     {"[Focused]", "Down Move Hover [Hover]", "Up [Normal]"}},
    {"EnterClicksWithoutPressedLook",
     {kFocus, Key(In::Key, VK_RETURN), Key(In::Char, 13), Key(In::KeyUp, VK_RETURN)},
     {"[Focused]", "KeyDown [Focused]", "KeyPress Click:Focused [Focused]", "KeyUp [Focused]"}},
    {"SpaceClicksOnRelease",
     {kFocus, Key(In::Key, VK_SPACE), Key(In::Char, ' '), Key(In::KeyUp, VK_SPACE)},
     {"[Focused]", "KeyDown [Pressed]", "KeyPress [Pressed]", "KeyUp Click:Normal [Focused]"}},
    {"SpaceInterruptedByAnotherKey",
     {kFocus, Key(In::Key, VK_SPACE), Key(In::Key, 'A'), Key(In::KeyUp, VK_SPACE)},
     {"[Focused]", "KeyDown [Pressed]", "KeyDown [Focused]", "KeyUp [Focused]"}},
    {"HeldSpaceRepeatsAndIgnoresTheMouse",
     {kFocus, Key(In::Key, VK_SPACE), Key(In::Key, VK_SPACE), Key(In::Key, VK_SPACE), At(In::Move, 10, 10),
      At(In::Move, kOutX, 10), Key(In::KeyUp, VK_SPACE)},
     {"[Focused]", "KeyDown [Pressed]", "KeyDown [Pressed]", "KeyDown [Pressed]", "[Pressed]", "[Pressed]",
      "KeyUp Click:Normal [Focused]"}},
    {"HoverAndLeave",
     {At(In::Move, 10, 10), At(In::Move, 12, 10), At(In::Move, kOutX, 10), At(In::Move, kOutX, 12)},
     {"Move Hover [Hover]", "Move [Hover]", "Move Out [Normal]", "Move Out [Normal]"}},
    {"EdgesCountAsInside",
     {At(In::Move, kW, kH), At(In::Move, kW + 1, kH), At(In::Move, kW, kH + 1), At(In::Move, 0, 0),
      At(In::Move, -1, 0)},
     {"Move Hover [Hover]", "Move Out [Normal]", "Move Out [Normal]", "Move Hover [Hover]", "Move Out [Normal]"}},
    {"DisableHoverRaisesHoverOnEveryMove",
     {In::NoHover, kFocus, At(In::Move, 10, 10), At(In::Move, 11, 10), At(In::Move, kOutX, 10)},
     {"[Normal]", "[Focused]", "Move Hover [Focused]", "Move Hover [Focused]", "Move Out [Focused]"}},
    {"DoubleClickGivesTwoClicks",
     {kFocus, At(In::LDown, 10, 10), At(In::LUp, 10, 10), At(In::LDouble, 10, 10), At(In::LUp, 10, 10)},
     {"[Focused]", "Down Move [Pressed]", "Up Click:Normal [Focused]", "[Pressed]", "Up Click:Normal [Focused]"}},
    {"DisablingAHoveredButtonAndEnablingIt",
     {At(In::Move, 10, 10), In::Disable, In::Enable},
     {"Move Hover [Hover]", "[Disabled]", "[Normal]"}},
    {"DisabledByTheContainerWhilePressed",
     {kFocus, At(In::LDown, 10, 10), In::WinDisable, In::Enable, At(In::Move, 10, 10)},
     {"[Focused]", "Down Move [Pressed]", "[Disabled]", "[Normal]", "Move Hover [Hover]"}},
    {"CaptureTakenDuringAPressEndsThePress",
     {kFocus, At(In::LDown, 10, 10), In::CaptureLost, At(In::Move, kOutX, 10), At(In::Move, 10, 10)},
     {"[Focused]", "Down Move [Pressed]", "[Focused]", "Move Out [Focused]", "Move Hover [Hover]"}},
    {"LosingFocus",
     {kFocus, In::Blur},
     {"[Focused]", "[Normal]"}},
    {"AutomationClick",
     {In::BmClick},
     {"Click:Normal [Focused]"}},
};

// Parameterized over kSequences, so each sequence runs as its own test.
class StateMachine : public ::testing::TestWithParam<Sequence> {};

TEST_P(StateMachine, DrawsAndRaisesAsTheTableSays) {
    buttontest::Host host(300, 200, true);
    // The button sits at 10,10 in the host, but step coordinates are in the button's own client
    // area.
    MyButton b(host.hwnd(), RECT{10, 10, 10 + kW, 10 + kH}, MyButton::NewControlProperties("Go"), host.Finder());
    // The focus goes to the host first, so the button starts unfocused. kFocus steps then move the
    // focus onto it.
    SetFocus(host.hwnd());
    Recorder rec(b);
    const Sequence& seq = GetParam();
    ASSERT_EQ(b.State(), ButtonState::Normal);  // drawn once when shown with its skin
    // Drops anything recorded during setup, so step 0 is compared on its own.
    rec.Take();
    // A table row whose two vectors differ in length stops here instead of indexing past expected.
    ASSERT_EQ(seq.steps.size(), seq.expected.size());
    for (size_t i = 0; i < seq.steps.size(); ++i) {
        Send(b, seq.steps[i]);
        EXPECT_EQ(rec.Take(), seq.expected[i]) << "step " << i;
    }
    // The button can still hold the mouse capture after the last step, since a move inside takes
    // it. Releasing it keeps the capture from carrying into the next test.
    ReleaseCapture();
}

INSTANTIATE_TEST_SUITE_P(Sequences, StateMachine, ::testing::ValuesIn(kSequences),
                         [](const auto& info) { return std::string(info.param.name); });

// Checks three things: a plain move inside takes the mouse capture, a held left button keeps it
// even outside, and after release the next move outside lets it go.
TEST(ButtonCapture, HeldWhileThePointerIsTrackedAndReleasedWhenItLeaves) {
    buttontest::Host host(300, 200, true);
    MyButton b(host.hwnd(), RECT{10, 10, 10 + kW, 10 + kH}, MyButton::NewControlProperties("Go"), host.Finder());
    // 10,10 is inside the 81 by 25 client area.
    SendMessageA(b.hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
    EXPECT_EQ(GetCapture(), b.hwnd());
    SendMessageA(b.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    SendMessageA(b.hwnd(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(200, 10));
    EXPECT_EQ(GetCapture(), b.hwnd());  // outside with the button down: still tracked
    SendMessageA(b.hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(200, 10));
    // The release alone is not checked; the capture is expected to go only with the following move
    // outside.
    SendMessageA(b.hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(200, 10));
    EXPECT_NE(GetCapture(), b.hwnd());
}

// Button number 1 is expected for the left button in down, move and up alike, with the position in
// client pixels.
TEST(ButtonInput, MouseEventsCarryButtonShiftAndPosition) {
    buttontest::Host host(300, 200, true);
    MyButton b(host.hwnd(), RECT{10, 10, 10 + kW, 10 + kH}, MyButton::NewControlProperties("Go"), host.Finder());
    std::vector<std::string> seen;
    // Returns a handler that logs the event name, the button number and the position truncated to
    // int.
    auto log = [&seen](const char* what) {
        return [&seen, what](std::int16_t& button, std::int16_t&, float& x, float& y) {
            seen.push_back(std::string(what) + " " + std::to_string(button) + " " + std::to_string(static_cast<int>(x)) +
                           "," + std::to_string(static_cast<int>(y)));
        };
    };
    b.MouseDown = log("down");
    b.MouseMove = log("move");
    b.MouseUp = log("up");
    // Only a down and an up are sent. The expected "move" entry between them comes from the button
    // itself.
    SendMessageA(b.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(7, 9));
    SendMessageA(b.hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(7, 9));
    // The down leaves the capture on the button; releasing it keeps the capture from leaking into
    // later tests.
    ReleaseCapture();
    EXPECT_EQ(seen, (std::vector<std::string>{"down 1 7,9", "move 1 7,9", "up 1 7,9"}));
}

TEST(ButtonInput, KeyPressHandlerCanSwallowEnter) {
    buttontest::Host host(300, 200, true);
    MyButton b(host.hwnd(), RECT{10, 10, 10 + kW, 10 + kH}, MyButton::NewControlProperties("Go"), host.Finder());
    int clicks = 0;
    auto click = b.Click.Connect([&clicks] { ++clicks; });
    // The handler gets the character by reference. Setting it to 0 is expected to stop the
    // carriage return that follows from raising Click.
    b.KeyPress = [](std::int16_t& ascii) { ascii = 0; };
    SendMessageA(b.hwnd(), WM_CHAR, 13, 0);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
