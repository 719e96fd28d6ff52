#pragma once
// The local time of day, behind a seam so that tests can fix the clock.
#include <windows.h>

namespace win32 {

class LocalClock {
public:
    virtual ~LocalClock() = default;
    virtual SYSTEMTIME Now() = 0;
};

// GetLocalTime.
class SystemLocalClock final : public LocalClock {
public:
    SYSTEMTIME Now() override;
    static SystemLocalClock& Instance();
};

}  // namespace win32
