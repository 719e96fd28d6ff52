/*
 * Buffers written text and numbers in pending_ and sends them as one write. WriteConsoleA is used
 * for a real console and WriteFile for a redirected handle. Every clear, cursor move or colour
 * change flushes first, so earlier text lands at the old position and in the old colour.
 * ConsoleSession records the attribute and both code pages, switches both code pages to 1252 and
 * the file APIs to OEM, and restores the attribute and code pages when destroyed. The session
 * holds a reference, so its screen must outlive it.
 */
#include "purge/console_screen.h"

#include <charconv>

namespace zelram {
namespace {

constexpr WORD kDefaultAttribute = kLightGrey;  // used when there is no console to ask
constexpr UINT kReportCodePage = 1252;

bool ReadBufferInfo(HANDLE output, CONSOLE_SCREEN_BUFFER_INFO& info) {
    return GetConsoleScreenBufferInfo(output, &info) != FALSE;
}

void FillBlanks(HANDLE output, COORD from, DWORD cells, WORD attribute) {
    DWORD written = 0;
    FillConsoleOutputCharacterA(output, ' ', cells, from, &written);
    FillConsoleOutputAttribute(output, attribute, cells, from, &written);
}

}  // namespace

ConsoleScreen::ConsoleScreen(HANDLE output) : output_(output), attribute_(kDefaultAttribute) {
    DWORD mode = 0;
    // GetConsoleMode fails on a handle redirected to a file or pipe, which makes Flush use
    // WriteFile.
    isConsole_ = GetConsoleMode(output_, &mode) != FALSE;
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (ReadBufferInfo(output_, info)) attribute_ = info.wAttributes;
}

ConsoleScreen::~ConsoleScreen() { Flush(); }

void ConsoleScreen::Flush() {
    if (pending_.empty()) return;
    DWORD written = 0;
    if (isConsole_) {
        WriteConsoleA(output_, pending_.data(), static_cast<DWORD>(pending_.size()), &written, nullptr);
    } else {
        WriteFile(output_, pending_.data(), static_cast<DWORD>(pending_.size()), &written, nullptr);
    }
    pending_.clear();
}

void ConsoleScreen::ClrScr() {
    Flush();
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!ReadBufferInfo(output_, info)) return;
    // This clears the whole buffer, not just the visible window: an 80 by 300 buffer gives 24000
    // cells.
    const DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
    FillBlanks(output_, COORD{0, 0}, cells, attribute_);
    SetConsoleCursorPosition(output_, COORD{0, 0});
}

void ConsoleScreen::ClrEol() {
    Flush();
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!ReadBufferInfo(output_, info)) return;
    // Cells from the cursor to the row's end: a width of 80 with the cursor at column 10 gives 70.
    const DWORD cells = static_cast<DWORD>(info.dwSize.X - info.dwCursorPosition.X);
    FillBlanks(output_, info.dwCursorPosition, cells, attribute_);
}

void ConsoleScreen::GotoXY(int column, int row) {
    Flush();
    // Columns and rows are 1-based, so GotoXY(1, 1) is the top-left cell.
    SetConsoleCursorPosition(output_, COORD{static_cast<SHORT>(column - 1), static_cast<SHORT>(row - 1)});
}

void ConsoleScreen::TextColor(int colour) {
    // Only the foreground nibble changes and the background stays: attribute 0x1F with colour 4
    // gives 0x14.
    SetAttribute(static_cast<WORD>((colour & 0x0F) | (attribute_ & 0xF0)));
}

void ConsoleScreen::SetAttribute(WORD attribute) {
    Flush();
    attribute_ = attribute;
    SetConsoleTextAttribute(output_, attribute_);
}

void ConsoleScreen::Write(std::string_view text) { pending_.append(text); }

void ConsoleScreen::Write(std::int64_t number) {
    char digits[24];
    // 24 characters hold any 64-bit value, whose longest form, with its sign, is 20.
    const auto result = std::to_chars(std::begin(digits), std::end(digits), number);
    pending_.append(digits, result.ptr);
}

void ConsoleScreen::WriteLn(std::string_view text) {
    pending_.append(text);
    pending_.append("\r\n");
}

ConsoleSession::ConsoleSession(ConsoleScreen& screen)
    : screen_(screen),
      startAttribute_(screen.Attribute()),
      inputCodePage_(GetConsoleCP()),
      outputCodePage_(GetConsoleOutputCP()) {
    if (AreFileApisANSI()) SetFileApisToOEM();
    SetConsoleCP(kReportCodePage);
    SetConsoleOutputCP(kReportCodePage);
}

ConsoleSession::~ConsoleSession() {
    screen_.SetAttribute(startAttribute_);
    // GetConsoleCP returns 0 on failure, so a code page that could not be read is not written
    // back.
    if (inputCodePage_ != 0) SetConsoleCP(inputCodePage_);
    if (outputCodePage_ != 0) SetConsoleOutputCP(outputCodePage_);
}

}  // namespace zelram
