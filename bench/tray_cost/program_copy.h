#pragma once
// A copy of the program folder (zel2.exe and Data) in a fresh temporary
// folder, with option files of the benchmark's own beside it, so that zel2
// starts with them and the built program folder stays as built. Removed with
// what it holds when this goes.
#include <string>
#include <vector>

namespace traycost {

class ProgramCopy {
public:
    // `settings`: the bytes of the Settings.inf zel2 finds beside it.
    ProgramCopy(const std::string& programFolder, const std::string& name, const std::string& settings);
    ProgramCopy(const ProgramCopy&) = delete;
    ProgramCopy& operator=(const ProgramCopy&) = delete;
    ~ProgramCopy();

    // Whether zel2.exe and Settings.inf are in place.
    bool ready() const { return ready_; }
    const std::string& folder() const { return folder_; }
    std::string exe() const { return folder_ + "\\zel2.exe"; }

private:
    std::string folder_;
    std::vector<std::string> files_;  // relative to the folder, in the order written
    bool ready_ = false;
};

}  // namespace traycost
