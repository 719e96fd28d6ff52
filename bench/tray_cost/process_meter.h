#pragma once
// What each process of the session uses, read in one go: processor time
// (user + kernel) and resident memory. The benchmark reads it through this seam.
#include <windows.h>

#include <map>
#include <memory>
#include <string>

namespace traycost {

struct ProcessUse {
    double cpuSeconds = 0;     // user + kernel time since the process started
    double residentBytes = 0;  // the working set (resident memory)
    std::wstring image;        // file name of the program, e.g. L"taskmgr.exe"
};

using ProcessTable = std::map<DWORD, ProcessUse>;  // by process id

class ProcessMeter {
public:
    virtual ~ProcessMeter() = default;
    // Every process of the session; empty when the reading failed.
    virtual ProcessTable Read() = 0;
};

// The system's process list (NtQuerySystemInformation). GetProcessTimes answers 0
// for other processes under Wine, while this list carries their real times and
// working sets (Wine fills them from the Unix process's stat and status).
std::unique_ptr<ProcessMeter> SystemProcessMeter();

}  // namespace traycost
