#pragma once
// Stand-ins for the purge tool's machine and screen.
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "purge/clock.h"
#include "purge/machine.h"
#include "purge/screen.h"

namespace zelram::testing {

constexpr std::uint64_t MiB(double megabytes) {
    return static_cast<std::uint64_t>(megabytes * 1024.0 * 1024.0);
}

// Reports a fixed total, and the available figures in turn (the last one repeats).
class FakeMemory final : public MemorySource {
public:
    FakeMemory(std::uint64_t total, std::vector<std::uint64_t> available)
        : total_(total), available_(std::move(available)) {}
    std::uint64_t TotalPhys() override { return total_; }
    std::uint64_t AvailPhys() override {
        const auto value = available_.at(next_);
        if (next_ + 1 < available_.size()) ++next_;
        return value;
    }

private:
    std::uint64_t total_;
    std::vector<std::uint64_t> available_;
    std::size_t next_ = 0;
};

// Hands out distinct, overlapping 1 MiB windows of one arena, so that a
// thousand blocks cost a few megabytes. The arena starts non-zero: once the
// purge has filled every block, the whole span handed out reads zero.
class FakeBlocks final : public BlockAllocator {
public:
    static constexpr std::size_t kStride = 4096;

    explicit FakeBlocks(int grant = 1 << 30, int maxBlocks = 1024)
        : grant_(grant), arena_(kBlockBytes + kStride * maxBlocks, 0xCD) {}

    void* Commit() override {
        ++commitCalls;
        if (static_cast<int>(committed.size()) >= grant_) return nullptr;
        committed.push_back(arena_.data() + kStride * committed.size());
        return committed.back();
    }
    void Release(void* block) override {
        if (released.empty()) spanZeroAtFirstRelease = SpanIsZero();
        released.push_back(block);
    }

    int commitCalls = 0;
    std::vector<void*> committed;
    std::vector<void*> released;
    bool spanZeroAtFirstRelease = false;

private:
    bool SpanIsZero() const {
        const std::size_t span = committed.empty() ? 0 : kStride * (committed.size() - 1) + kBlockBytes;
        for (std::size_t i = 0; i < span; ++i)
            if (arena_[i] != 0) return false;
        return true;
    }
    int grant_;
    std::vector<unsigned char> arena_;
};

// Time that passes only when a test says so.
class FakeClock final : public Clock {
public:
    std::chrono::microseconds Now() override { return now; }
    std::chrono::microseconds now{0};
};

// Each commit (granted or refused) and each release takes `perBlock` of the
// fake clock's time, as filling or giving back a block takes real time.
class TimedBlocks final : public BlockAllocator {
public:
    TimedBlocks(BlockAllocator& inner, FakeClock& clock, std::chrono::microseconds perBlock)
        : inner_(inner), clock_(clock), perBlock_(perBlock) {}
    void* Commit() override {
        clock_.now += perBlock_;
        times.push_back(clock_.now);
        return inner_.Commit();
    }
    void Release(void* block) override {
        clock_.now += perBlock_;
        times.push_back(clock_.now);
        inner_.Release(block);
    }

    // The clock when each commit and release was done, in call order.
    std::vector<std::chrono::microseconds> times;

private:
    BlockAllocator& inner_;
    FakeClock& clock_;
    std::chrono::microseconds perBlock_;
};

// Keeps every screen operation in order, one readable entry each.
class OperationLog final : public Screen {
public:
    void ClrScr() override { ops.push_back("ClrScr"); }
    void ClrEol() override { ops.push_back("ClrEol"); }
    void GotoXY(int column, int row) override {
        ops.push_back("GotoXY " + std::to_string(column) + " " + std::to_string(row));
    }
    void TextColor(int colour) override { ops.push_back("TextColor " + std::to_string(colour)); }
    void Write(std::string_view text) override { ops.push_back("Write '" + std::string(text) + "'"); }
    void Write(std::int64_t number) override { ops.push_back("Write " + std::to_string(number)); }
    void WriteLn(std::string_view text) override { ops.push_back("WriteLn '" + std::string(text) + "'"); }
    void Flush() override { ops.push_back("Flush"); }

    std::vector<std::string> ops;
};

// Keeps the text of every line and, separately, each version of the progress
// line (row 5). Given a clock, it notes when each redraw of the progress line
// began and ended, and each redraw takes `perRedraw` of that clock's time, as
// on a slow console.
class RecordingScreen final : public Screen {
public:
    void ClrScr() override { row_ = 1; }
    void ClrEol() override {}
    void GotoXY(int, int row) override {
        row_ = row;
        placed_ = true;
        if (clock && row == 5) {
            redrawStart_ = clock->now;
            clock->now += perRedraw;
        }
    }
    void TextColor(int) override {}
    void Write(std::string_view text) override { line_.append(text); }
    void Write(std::int64_t number) override { line_ += std::to_string(number); }
    void WriteLn(std::string_view text) override {
        line_.append(text);
        if (placed_ && row_ == 5) {
            progress.push_back(line_);
            if (clock) {
                progressStarts.push_back(redrawStart_);
                progressEnds.push_back(clock->now);
            }
        }
        placed_ = false;
        lines.push_back(line_);
        line_.clear();
        ++row_;
    }
    void Flush() override {}

    std::vector<std::string> lines;
    std::vector<std::string> progress;
    FakeClock* clock = nullptr;
    std::chrono::microseconds perRedraw{0};
    // With a clock: when each progress line began and ended.
    std::vector<std::chrono::microseconds> progressStarts;
    std::vector<std::chrono::microseconds> progressEnds;

private:
    int row_ = 1;
    bool placed_ = false;  // the line began at a cursor move
    std::chrono::microseconds redrawStart_{0};
    std::string line_;
};

}  // namespace zelram::testing
