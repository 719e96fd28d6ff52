/*
 * Supplies the real implementation of every Machine part and fills in the parts a given Machine
 * leaves unset. Real builds one Machine on its first call, pointing at process-wide instances and
 * at lambdas over the Windows helpers. FillFrom copies each part of `from` into the same part of
 * `machine` wherever that part is unset, and RealWhereUnset applies it with Real as the source.
 */
#include "optimizer/machine.h"

#include "metrics/os_family.h"
#include "optimizer/queued_notify_area.h"
#include "win32/do_events.h"
#include "win32/program_path.h"

namespace optimizer {

namespace {

// Serves both the raw pointers and the std::function parts, since each converts to false when
// unset; a part already set is kept as it is.
template <class T>
void Fill(T& part, const T& from) {
    if (!part) part = from;
}

const Machine& Real() {
    // Function-local statics are built once, on the first call. The memory source is owned here,
    // and the other parts point at existing Instance() objects.
    static metrics::SystemMemorySource memory;
    static const Machine real{
        .memory = &memory,
        .clock = &win32::SystemLocalClock::Instance(),
        .messages = &win32::SystemMessageBoxes::Instance(),
        .launcher = &win32::SystemProcessLauncher::Instance(),
        .registry = &store::SystemRegistry::Instance(),
        .beeper = &win32::SystemBeeper::Instance(),
        .files = &store::SystemFileSteps::Instance(),
        .notifyArea = &SystemQueuedNotifyArea(),
        .yield = [] { win32::DoEvents(); },
        .programFolder = [] { return win32::ProgramFolder(); },
        .programFile = [] { return win32::ProgramFile(); },
        .isWinNT = [] { return metrics::IsWinNT(); },
    };
    return real;
}

}  // namespace

// Each of the twelve parts of Machine is filled here, and a part added to Machine stays unset
// unless it is added here too. `from` is never changed; the filled copy is returned.
Machine FillFrom(Machine m, const Machine& from) {
    Fill(m.memory, from.memory);
    Fill(m.clock, from.clock);
    Fill(m.messages, from.messages);
    Fill(m.launcher, from.launcher);
    Fill(m.registry, from.registry);
    Fill(m.beeper, from.beeper);
    Fill(m.files, from.files);
    Fill(m.notifyArea, from.notifyArea);
    Fill(m.yield, from.yield);
    Fill(m.programFolder, from.programFolder);
    Fill(m.programFile, from.programFile);
    Fill(m.isWinNT, from.isWinNT);
    return m;
}

// Moving avoids copying the four std::function parts a second time.
Machine RealWhereUnset(Machine m) { return FillFrom(std::move(m), Real()); }

}  // namespace optimizer
