#pragma once
// The file-system steps of a save, the system's own but for one that fails as
// the system's call would: its reason left in GetLastError, and a write that
// fails or comes up short having put half of the bytes in. Every call is
// recorded with the file names only.
#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

#include "store/file_replace.h"

namespace testsupport {

enum class Step { None, Create, Write, ShortWrite, Flush, Replace };

class OneStepFails final : public store::FileSteps {
public:
    Step failing = Step::None;
    DWORD code = 0;
    std::vector<std::string> calls;

    HANDLE Create(const std::string& path) override {
        calls.push_back("create " + NameOf(path));
        return Fail(Step::Create) ? INVALID_HANDLE_VALUE : System().Create(path);
    }
    bool Write(HANDLE file, const std::string& bytes, DWORD& written) override {
        calls.push_back("write " + std::to_string(bytes.size()));
        if (failing != Step::Write && failing != Step::ShortWrite) return System().Write(file, bytes, written);
        if (!System().Write(file, bytes.substr(0, bytes.size() / 2), written)) return false;
        // A short write succeeds and leaves GetLastError as it was.
        return failing == Step::ShortWrite || !Fail(Step::Write);
    }
    bool Flush(HANDLE file) override {
        calls.push_back("flush");
        return !Fail(Step::Flush) && System().Flush(file);
    }
    bool Replace(const std::string& from, const std::string& to) override {
        calls.push_back("replace " + NameOf(from) + " > " + NameOf(to));
        return !Fail(Step::Replace) && System().Replace(from, to);
    }
    bool Remove(const std::string& path) override {
        calls.push_back("remove " + NameOf(path));
        return System().Remove(path);
    }

private:
    static store::FileSteps& System() { return store::SystemFileSteps::Instance(); }
    static std::string NameOf(const std::string& path) { return path.substr(path.find_last_of('\\') + 1); }
    bool Fail(Step step) {
        if (failing != step) return false;
        SetLastError(code);
        return true;
    }
};


// Each step failing in turn, with the reason the user must read.
struct StepCase {
    const char* name;
    Step failing;
    DWORD code;          // what the failing call leaves in GetLastError (0: nothing new)
    const char* reason;  // nullptr: the system's text for `code`
};

inline void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

inline const StepCase kFailingSteps[] = {
    {"CreateTemporary", Step::Create, ERROR_ACCESS_DENIED, nullptr},
    {"Write", Step::Write, ERROR_DISK_FULL, nullptr},
    {"WriteComesUpShort", Step::ShortWrite, 0, "not all of it could be written"},
    {"Flush", Step::Flush, ERROR_HANDLE_DISK_FULL, nullptr},
    {"Replace", Step::Replace, ERROR_SHARING_VIOLATION, nullptr},
};

}  // namespace testsupport
