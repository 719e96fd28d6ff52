/*
 * Drives the Apply and Restore buttons of the tweak packs. The constructor connects each catalogue
 * pack's two buttons to Apply and Restore. Each of these picks a registry file, runs it through
 * RunPackFile with the editor built by BuildRegeditCommand, records the pack's state in its holder
 * control, then redraws the pack's family and saves the options. RunPackFile is where a run can
 * fail: it tells the user why and leaves the state untouched.
 */
#include "tweaks/tweak_packs.h"

#include "metrics/mem_status.h"
#include "metrics/os_family.h"
#include "optimizer/ramdef.h"
#include "store/option_store.h"
#include "tweaks/pack_controls.h"
#include "tweaks/pack_display.h"
#include "win32/program_path.h"
#include "win32/wide.h"

namespace tweaks {

namespace {

TweakSeams WithDefaults(TweakSeams s) {
    // Fills the Machine part through RealWhereUnset, which keeps what the caller set; the two
    // pack-only seams are filled below in the same way.
    static_cast<optimizer::Machine&>(s) = optimizer::RealWhereUnset(s);
    if (!s.windowsFolder) s.windowsFolder = WindowsFolder;
    if (!s.totalPhys) s.totalPhys = [] { return static_cast<std::int64_t>(metrics::MemStatus.dwTotalPhys); };
    return s;
}

bool FileExists(const std::string& path) {
    // The wide call: the ANSI one cannot name a file below a folder outside the code page.
    const std::wstring wide = win32::Widen(path);
    if (wide.empty()) return false;
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    // A directory with the file's name does not count as the file.
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string Quoted(const std::string& text) {
    std::string quoted = text;
    quoted.insert(quoted.begin(), '"');
    quoted.push_back('"');
    return quoted;
}

}  // namespace

TweakPacks::TweakPacks(optimizer::RamDef& window, store::OptionStore& options, TweakSeams seams)
    : window_(window), options_(options), seams_(WithDefaults(std::move(seams))) {
    // Each handler captures `this` and a reference to its pack; its connection is kept in
    // connections_, so it ends with this object.
    for (const Pack& pack : kPacks) {
        const PackControls c = ControlsOf(window_, pack);
        connections_.push_back(c.apply.Click.Connect([this, &pack] { Apply(pack); }));
        connections_.push_back(c.restore.Click.Connect([this, &pack] { Restore(pack); }));
    }
}

TweakPacks::~TweakPacks() = default;

void TweakPacks::BuildRegeditCommand() { regedit_ = tweaks::BuildRegeditCommand(seams_.windowsFolder); }

void TweakPacks::ShowPacks() {
    if (seams_.isWinNT()) ShowPacksNT(window_);
    else ShowPacks9x(window_);
}

const char* TweakPacks::ApplyFile(const Pack& pack) {
    switch (pack.rule) {
    case ApplyRule::OneFile: return pack.applyFiles[0];
    // The memory size is read at each Apply, so it follows the last refresh; its index from 0 to 3
    // picks one of the four files.
    case ApplyRule::ByMemorySize: return pack.applyFiles[MemorySizeFileIndex(seams_.totalPhys())];
    case ApplyRule::ByCacheLevel:
        const auto levels = CacheLevels(window_);
        // The first selected cache level picks the file at the same index; with no level selected
        // the result is null, and Apply answers that with a prompt.
        for (size_t i = 0; i < levels.size(); ++i)
            if (levels[i]->Value()) return pack.applyFiles[i];
        return nullptr;
    }
    return nullptr;
}

void TweakPacks::Apply(const Pack& pack) {
    const char* file = ApplyFile(pack);
    if (!file) {
        seams_.messages->Show(window_.hwnd(), "Selezionare un Livello Cache!", win32::kAppTitle, MB_OK);
        return;
    }
    // On failure RunPackFile has already told the user; the holder keeps its value and nothing is
    // saved.
    if (!RunPackFile(pack, file)) return;
    ControlsOf(window_, pack).holder.SetValue(1);
    Finish(pack);
}

void TweakPacks::Restore(const Pack& pack) {
    if (!RunPackFile(pack, pack.restoreFile)) return;
    ControlsOf(window_, pack).holder.SetValue(0);
    // The level choices are cleared too, so a later Apply asks for a level again.
    if (pack.rule == ApplyRule::ByCacheLevel)
        for (optimizer::OptionButton* level : CacheLevels(window_)) level->SetValue(false);
    Finish(pack);
}

void TweakPacks::Finish(const Pack& pack) {
    // Redraws the pack's own family, whereas ShowPacks redraws the running family.
    if (pack.family == Family::NT) ShowPacksNT(window_);
    else ShowPacks9x(window_);
    options_.SaveBoostState();
}

bool TweakPacks::RunPackFile(const Pack& pack, const char* file) {
    std::string path = seams_.programFolder();
    path += "\\Data\\";
    path += file;
    // A pack whose editor or file is missing keeps its state: marking it
    // applied would tell the user something that did not happen.
    std::string problem;
    // An empty program means BuildRegeditCommand has not run or the folder could not be read; the
    // quoted path is added only when there is one to show.
    if (regedit_.program.empty() || !FileExists(regedit_.program)) {
        problem = "The registry editor ";
        if (!regedit_.program.empty()) problem += Quoted(regedit_.program) + " ";
        problem += "was not found.";
    } else if (!FileExists(path)) {
        problem = "The file ";
        problem += Quoted(path);
        problem += " was not found.";
    } else if (std::string error;
               !seams_.launcher->StartProcess(regedit_.program, PackCommandLine(regedit_, path), SW_SHOWNORMAL,
                                              error)) {
        problem = "The registry editor could not be started: " + error;
    }
    if (problem.empty()) return true;
    problem += "\r\n";
    problem += pack.name;
    problem += " was left as it was.";
    Tell(problem);
    return false;
}

void TweakPacks::Tell(const std::string& text) {
    seams_.messages->Show(window_.hwnd(), text, win32::kAppTitle, MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace tweaks
