#pragma once
// The purge's progress line on row 5 ("  Swap: n/total", "  Unswap: n/total"),
// paced. A console redraw can cost far more than filling a block (from a few
// hundred microseconds to milliseconds under Wine, more on a loaded machine),
// so the line is redrawn at most 60 times a second, and never so often that
// drawing takes more than a twentieth of the time; but always for the first
// block of each phase, so that the user sees it start, and for its last
// block, so that the screen ends exactly as if every block had been drawn.
#include <chrono>
#include <cstdint>
#include <string_view>

#include "purge/clock.h"
#include "purge/screen.h"

namespace zelram {

// At least this long from the start of one redraw to the start of the next: 60 a second at most.
constexpr std::chrono::microseconds kRedrawInterval{16'667};
// After a redraw, at least this many times its own length passes before the
// next one: on a slow console, drawing takes at most 1/20 of the time.
constexpr int kQuietPerRedraw = 19;

class ProgressLine {
public:
    ProgressLine(Screen& screen, Clock& clock, std::int32_t total);

    // Starts a phase with its label ("  Swap: ", "  Unswap: "); its first Show draws at once.
    void Begin(std::string_view phase);
    // The counter after one more block of the phase: drawn when it is the
    // phase's first, or when the last redraw is far enough behind (see above).
    void Show(std::int32_t counter);
    // Ends the phase: its last counter is drawn if it is not on the screen yet.
    void End();

private:
    bool Due(std::chrono::microseconds now) const;
    void Draw(std::int32_t counter, std::chrono::microseconds now);

    Screen& screen_;
    Clock& clock_;
    const std::int32_t total_;
    std::string_view phase_;
    bool drawnInPhase_ = false;  // a redraw of this phase has been made
    bool behind_ = false;        // the latest counter is not on the screen
    std::int32_t latest_ = 0;
    std::chrono::microseconds redrawStart_{};  // of the last redraw
    std::chrono::microseconds redrawEnd_{};
};

}  // namespace zelram
