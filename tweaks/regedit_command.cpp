/*
 * Builds the registry editor's command line and picks the memory-size file. WindowsFolder reads
 * the folder with the wide call and returns it in UTF-8 with GetWindowsDirectoryA's return rules,
 * so BuildRegeditCommand can take either it or a test query.
 */
#include "tweaks/regedit_command.h"

#include "win32/rounding.h"
#include "win32/wide.h"

namespace tweaks {

UINT WindowsFolder(char* buffer, UINT size) {
    wchar_t wide[MAX_PATH + 1] = {};
    const UINT n = GetWindowsDirectoryW(wide, MAX_PATH + 1);
    // A result above MAX_PATH is the size the call needs, so nothing usable was written.
    if (n == 0 || n > MAX_PATH) return 0;
    const std::string folder = win32::Narrow(std::wstring_view(wide, n));
    if (folder.empty()) return 0;
    // When the buffer is too small, the size needed is returned with room for the terminator, as
    // the ANSI call does: a 20-byte folder and a size of 10 give 21.
    if (folder.size() >= size) return static_cast<UINT>(folder.size() + 1);
    folder.copy(buffer, folder.size());
    buffer[folder.size()] = '\0';
    return static_cast<UINT>(folder.size());
}

RegeditCommand BuildRegeditCommand(const WindowsFolderQuery& query) {
    char buffer[255] = {};
    const UINT n = query(buffer, sizeof buffer);
    // Nothing, or a folder too long for the buffer (the call then fills nothing in).
    if (n == 0 || n >= sizeof buffer) return {};
    RegeditCommand regedit;
    regedit.program.assign(buffer, n);
    regedit.program += "\\regedit.exe";
    regedit.command = regedit.program + " /s";
    return regedit;
}

std::string PackCommandLine(const RegeditCommand& regedit, const std::string& packFile) {
    std::string line = regedit.command;
    line += " \"";
    line += packFile;
    line.push_back('"');
    return line;
}

int MemorySizeFileIndex(std::int64_t totalPhysBytes) {
    // Example: 500.5 MB rounds half to even to 500, which gives index 2; 268,435,456 bytes is
    // exactly 256 MB, which gives index 1.
    const std::int64_t mb = win32::RoundHalfEven(static_cast<double>(totalPhysBytes) / 1024.0 / 1024.0);
    if (mb <= 128) return 0;
    if (mb <= 256) return 1;
    if (mb <= 500) return 2;
    return 3;
}

}  // namespace tweaks
