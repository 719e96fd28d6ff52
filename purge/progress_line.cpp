#include "purge/progress_line.h"

namespace zelram {
namespace {

constexpr int kProgressRow = 5;

}  // namespace

ProgressLine::ProgressLine(Screen& screen, Clock& clock, std::int32_t total)
    : screen_(screen), clock_(clock), total_(total) {}

void ProgressLine::Begin(std::string_view phase) {
    phase_ = phase;
    drawnInPhase_ = false;
    behind_ = false;
}

void ProgressLine::Show(std::int32_t counter) {
    latest_ = counter;
    const auto now = clock_.Now();
    if (!drawnInPhase_ || Due(now)) {
        Draw(counter, now);
    } else {
        behind_ = true;
    }
}

void ProgressLine::End() {
    if (behind_) Draw(latest_, clock_.Now());
}

bool ProgressLine::Due(std::chrono::microseconds now) const {
    return now - redrawStart_ >= kRedrawInterval &&
           now - redrawEnd_ >= kQuietPerRedraw * (redrawEnd_ - redrawStart_);
}

// The same operations, in the same order, as for every block before pacing.
void ProgressLine::Draw(std::int32_t counter, std::chrono::microseconds now) {
    screen_.GotoXY(1, kProgressRow);
    screen_.TextColor(kLightGrey);
    screen_.Write(phase_);
    screen_.TextColor(kLightMagenta);
    screen_.Write(counter);
    screen_.TextColor(kLightGrey);
    screen_.Write("/");
    screen_.TextColor(kLightMagenta);
    screen_.Write(total_);
    screen_.WriteLn();
    // The line's end reaches the console now: it would otherwise wait for the
    // next redraw, which may be a whole interval (or a slow block) away.
    screen_.Flush();
    redrawStart_ = now;
    redrawEnd_ = clock_.Now();
    drawnInPhase_ = true;
    behind_ = false;
}

}  // namespace zelram
