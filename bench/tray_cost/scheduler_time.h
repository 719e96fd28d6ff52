#pragma once
// Processor time to the nanosecond, where the platform runs on Linux (Wine):
// the kernel's scheduler counts every thread's time on a processor
// (/proc/<pid>/task/<tid>/schedstat), where the process list counts it in
// steps of the clock tick (10 ms), too coarse for a program that uses 1 ms a
// second. Read through the drive that Wine maps to the Unix root.
#include <string>

namespace traycost {

// The Unix process whose command line names the program `image` (a file name
// such as L"zel2.exe"); 0 when there is none or no /proc to read.
int UnixProcessOf(const std::wstring& image);

// The time the threads of Unix process `pid` have spent on a processor, in
// seconds; negative when it cannot be read.
double SchedulerSeconds(int pid);

}  // namespace traycost
