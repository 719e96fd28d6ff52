#pragma once
// Stand-ins for the purge tool's machine and screen.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "machine.h"
#include "screen.h"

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

// Keeps the text of every line and, separately, each version of the progress line (row 5).
class RecordingScreen final : public Screen {
public:
    void ClrScr() override { row_ = 1; }
    void ClrEol() override {}
    void GotoXY(int, int row) override {
        row_ = row;
        placed_ = true;
    }
    void TextColor(int) override {}
    void Write(std::string_view text) override { line_.append(text); }
    void Write(std::int64_t number) override { line_ += std::to_string(number); }
    void WriteLn(std::string_view text) override {
        line_.append(text);
        if (placed_ && row_ == 5) progress.push_back(line_);
        placed_ = false;
        lines.push_back(line_);
        line_.clear();
        ++row_;
    }
    void Flush() override {}

    std::vector<std::string> lines;
    std::vector<std::string> progress;

private:
    int row_ = 1;
    bool placed_ = false;  // the line began at a cursor move
    std::string line_;
};

}  // namespace zelram::testing
