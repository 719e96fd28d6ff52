#pragma once
// The seven tweak packs: where each shows, which registry file its Apply and
// Restore hand to the registry editor, and where its state is held and saved.
#include <array>
#include <string>

namespace tweaks {

enum class Family { NT, Win9x };

// How Apply picks its file: the one file, by the machine's memory size (the
// four files for up to 128, 256, 500 MB and above), or by the chosen cache
// level (the four files of "Media", "Fast", "Super", "Turbo").
enum class ApplyRule { OneFile, ByMemorySize, ByCacheLevel };

struct Pack {
    const char* name;     // for messages: "System Boost for Windows 2k/XP"
    const char* panel;    // FrameSYS, FrameCACHE, FrameINTERNET, FrameLAN
    Family family;
    ApplyRule rule;
    std::array<const char*, 4> applyFiles;  // below the Data folder; one used unless a rule picks
    const char* restoreFile;
    const char* holder;   // the hidden check box holding the state (0 not applied, 1 applied)
    const char* boostKey; // its key in Boost.inf
    const char* suffix;   // in its controls' names: Lab<s>, Attivo<s>, LabAttivo<s>, My<s>Apply, My<s>Undo
};

extern const std::array<Pack, 7> kPacks;

// The cache level buttons in the order Apply tests them.
extern const std::array<const char*, 4> kCacheLevels;

}  // namespace tweaks
