#pragma once
// The program-wide memory status record, its three derived figures, and the
// readout that refreshes them and writes the RAM panel's memory labels and
// gauges. Figures are 64-bit: today's machines have far more than 2 GiB.
#include <cstdint>
#include <string>

namespace metrics {

// The system's memory status, one field per field of MEMORYSTATUS, held signed.
struct MemoryStatus {
    std::uint32_t dwLength = 0;
    std::uint32_t dwMemoryLoad = 0;
    std::int64_t dwTotalPhys = 0;
    std::int64_t dwAvailPhys = 0;
    std::int64_t dwTotalPageFile = 0;
    std::int64_t dwAvailPageFile = 0;
    std::int64_t dwTotalVirtual = 0;
    std::int64_t dwAvailVirtual = 0;
};

// Figures derived from the record at every refresh (megabytes and percent).
struct MemoryFigures {
    std::int64_t MemTotalMB = 0;
    std::int64_t MemFreeMB = 0;
    std::int64_t MemFreePct = 0;
};

// The one copy the whole program reads; only ReadMemoryStatus writes it.
extern MemoryStatus MemStatus;
extern MemoryFigures MemFigures;

// Where the memory status comes from: the system in the product, a fixed
// machine in tests.
class MemorySource {
public:
    virtual ~MemorySource() = default;
    // Fills every field but dwLength, which the caller has set.
    virtual void Read(MemoryStatus& status) = 0;
};

// GlobalMemoryStatusEx; a failed call leaves the record zero.
class SystemMemorySource final : public MemorySource {
public:
    void Read(MemoryStatus& status) override;
};

enum class MemoryGauge { PB2, PB3 };
enum class MemoryLabel { LabMEMt, LabMEMf, LabRAMt, LabRAM, LabRAMf, LabSWAPt, LabSWAP, LabSWAPf };

// What the readout writes to: the RAM panel of the optimizer window.
class MemoryDisplay {
public:
    virtual ~MemoryDisplay() = default;
    virtual void SetGaugeMin(MemoryGauge gauge, std::int64_t value) = 0;
    virtual void SetGaugeMax(MemoryGauge gauge, std::int64_t value) = 0;
    virtual void SetGaugeValue(MemoryGauge gauge, std::int64_t value) = 0;
    virtual void SetCaption(MemoryLabel label, const std::string& caption) = 0;
};

// bytes / 1024 / 1024, rounded half to even, in decimal.
std::string FormatMB(std::int64_t bytes);

// Refreshes MemStatus and MemFigures from the system and writes the display.
void ReadMemoryStatus(MemoryDisplay& display);
// The same over any source and record (tests).
void ReadMemoryStatus(MemoryDisplay& display, MemorySource& source, MemoryStatus& status, MemoryFigures& figures);

}  // namespace metrics
