#pragma once
// The system's default beep, behind a seam so that tests can count beeps.
namespace win32 {

class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void Beep() = 0;
};

// MessageBeep with the default sound.
class SystemBeeper final : public Beeper {
public:
    void Beep() override;
    static SystemBeeper& Instance();
};

}  // namespace win32
