#pragma once
// The machine the program runs on, as one bundle of seams: every reading and
// every outside effect the optimizer window, its controller and the tweak
// packs share. A part left unset is the real one (RealWhereUnset), filled in
// one place; tests set the parts they fake.
#include <functional>
#include <string>

#include "metrics/mem_status.h"
#include "optimizer/tray_icon.h"
#include "store/file_replace.h"
#include "store/registry.h"
#include "win32/beeper.h"
#include "win32/local_clock.h"
#include "win32/message_box.h"
#include "win32/process_launcher.h"

namespace optimizer {

struct Machine {
    metrics::MemorySource* memory = nullptr;
    win32::LocalClock* clock = nullptr;
    win32::MessageBoxes* messages = nullptr;
    win32::ProcessLauncher* launcher = nullptr;
    store::Registry* registry = nullptr;
    win32::Beeper* beeper = nullptr;
    store::FileSteps* files = nullptr;  // the file-system calls that save an option file
    NotifyArea* notifyArea = nullptr;
    std::function<void()> yield;                 // lets pending window events run
    std::function<std::string()> programFolder;  // where Data\ and the option files lie
    std::function<std::string()> programFile;    // the running program, for the start-with-Windows entry
    std::function<bool()> isWinNT;               // the family of Windows
};

// `machine` with every part it leaves unset taken from `from`.
Machine FillFrom(Machine machine, const Machine& from);
// `machine` with every part it leaves unset the real one.
Machine RealWhereUnset(Machine machine);

}  // namespace optimizer
