/*
 * Reads the whole system process list in one NtQuerySystemInformation call and turns each record
 * into a ProcessUse keyed by process id. The buffer is kept between reads and grows whenever the
 * system reports it too small, with at most four attempts a read. Any failure, or four mismatches
 * in a row, gives an empty table.
 */
#include "bench/tray_cost/process_meter.h"

#include <winternl.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

namespace traycost {

namespace {

// SystemProcessInformation's record as far as it is read here (the public
// header hides the times and the working set).
struct ProcessRecord {
    ULONG NextEntryOffset;
    ULONG NumberOfThreads;
    LARGE_INTEGER Reserved[3];
    LARGE_INTEGER CreateTime;
    LARGE_INTEGER UserTime;
    LARGE_INTEGER KernelTime;
    UNICODE_STRING ImageName;
    LONG BasePriority;
    HANDLE UniqueProcessId;
    HANDLE InheritedFromUniqueProcessId;
    ULONG HandleCount;
    ULONG SessionId;
    ULONG_PTR UniqueProcessKey;
    SIZE_T PeakVirtualSize;
    SIZE_T VirtualSize;
    ULONG PageFaultCount;
    SIZE_T PeakWorkingSetSize;
    // Records are copied only up to this field, so nothing past it needs to match the system's
    // layout.
    SIZE_T WorkingSetSize;
};

constexpr ULONG kSystemProcessInformation = 5;
constexpr NTSTATUS kInfoLengthMismatch = static_cast<NTSTATUS>(0xC0000004L);

using QueryFunction = NTSTATUS(NTAPI*)(ULONG, PVOID, ULONG, PULONG);

class SystemMeter final : public ProcessMeter {
public:
    SystemMeter()
        : query_(reinterpret_cast<QueryFunction>(
              reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQuerySystemInformation")))) {}

    ProcessTable Read() override {
        ProcessTable table;
        if (!query_) return table;
        for (int attempt = 0; attempt < 4; ++attempt) {
            ULONG needed = 0;
            const NTSTATUS status = query_(kSystemProcessInformation, buffer_.data(),
                                           static_cast<ULONG>(buffer_.size()), &needed);
            if (status == kInfoLengthMismatch) {
                // Doubles the larger of the reported and current size, e.g. 300 KiB needed with
                // 256 KiB held gives 600 KiB, leaving room for processes started before the next
                // call.
                buffer_.resize(std::max<size_t>(needed, buffer_.size()) * 2);
                continue;
            }
            // Any other error status gives an empty table.
            if (status < 0) return table;
            for (size_t offset = 0;;) {
                ProcessRecord record;
                // Copying out of the byte buffer avoids reading a record in place at an offset
                // whose alignment is not checked.
                std::memcpy(&record, buffer_.data() + offset, sizeof record);
                ProcessUse& use = table[static_cast<DWORD>(reinterpret_cast<ULONG_PTR>(record.UniqueProcessId))];
                // The times count 100 ns units, so 25,000,000 becomes 2.5 seconds.
                use.cpuSeconds = static_cast<double>(record.UserTime.QuadPart + record.KernelTime.QuadPart) / 1e7;
                use.residentBytes = static_cast<double>(record.WorkingSetSize);
                if (record.ImageName.Buffer)
                    use.image.assign(record.ImageName.Buffer, record.ImageName.Length / sizeof(wchar_t));
                // A zero offset marks the last record.
                if (!record.NextEntryOffset) break;
                offset += record.NextEntryOffset;
            }
            return table;
        }
        return table;
    }

private:
    QueryFunction query_;
    std::vector<unsigned char> buffer_ = std::vector<unsigned char>(256 * 1024);
};

}  // namespace

std::unique_ptr<ProcessMeter> SystemProcessMeter() { return std::make_unique<SystemMeter>(); }

}  // namespace traycost
