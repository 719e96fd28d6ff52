#pragma once
// The registry editor's command and the choice of the memory-size file.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>

namespace tweaks {

// GetWindowsDirectoryA's shape: characters written, or the size needed when
// the buffer is too small, or 0.
using WindowsFolderQuery = std::function<UINT(char* buffer, UINT size)>;

// The system's Windows folder in that shape, read with the wide call and given
// in UTF-8 (bytes for characters), as every path inside the program is.
UINT WindowsFolder(char* buffer, UINT size);

struct RegeditCommand {
    std::string program;  // the editor's full path, "C:\WINDOWS\regedit.exe"
    std::string command;  // RegeditCmd: the program and "/s", "C:\WINDOWS\regedit.exe /s"
};

// From the Windows folder read into a buffer of 255 characters; both texts
// empty when the folder cannot be told (or does not fit the buffer).
RegeditCommand BuildRegeditCommand(const WindowsFolderQuery& query = WindowsFolder);

// The command line for a pack file: RegeditCmd, a blank, the file's full path in quotes.
std::string PackCommandLine(const RegeditCommand& regedit, const std::string& packFile);

// Which of the four memory-size files fits `totalPhysBytes`: the size in MB
// rounded half to even, then up to 128 -> 0, up to 256 -> 1, up to 500 -> 2, above -> 3.
int MemorySizeFileIndex(std::int64_t totalPhysBytes);

}  // namespace tweaks
