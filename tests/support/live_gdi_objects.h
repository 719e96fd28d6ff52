#pragma once
// Counts every GDI object the process holds, however it was made: the live
// entries of the process's GDI handle table. A raw CreateSolidBrush that is
// never deleted shows here even though no wrapper of ours saw it, and Wine's
// GetGuiResources answers 0.
#include <windows.h>

#include <cstddef>
#include <cstring>

namespace testsupport {

namespace gdi_table {
static_assert(sizeof(void*) == 8, "the offsets below are those of the x64 layout");
// The process environment block's address in the thread's block (GS segment),
// and the table's address in the process environment block (GdiSharedHandleTable).
constexpr std::size_t kTebPebOffset = 0x60;
constexpr std::size_t kPebOffset = 0xF8;
// One entry: {UINT64 object; ULONG owner; USHORT unique; UCHAR type; UCHAR flags; UINT64 user}.
constexpr std::size_t kEntrySize = 24;
constexpr std::size_t kTypeOffset = 14;  // non-zero while the entry holds an object
constexpr std::size_t kMaxEntries = 0x10000;

inline const unsigned char* Table() {
    // Read straight from the segment: NtCurrentTeb() trips the compiler's array-bounds check.
    const unsigned char* peb = nullptr;
    asm("movq %%gs:%c1, %0" : "=r"(peb) : "i"(kTebPebOffset));
    const unsigned char* table = nullptr;
    std::memcpy(&table, peb + kPebOffset, sizeof table);
    return table;
}
}  // namespace gdi_table

// GDI objects (brushes, pens, bitmaps, fonts, regions, DCs...) alive in this
// process, or -1 when the table cannot be read.
inline long LiveGdiObjects() {
    using namespace gdi_table;
    const unsigned char* table = Table();
    MEMORY_BASIC_INFORMATION region{};
    if (!table || !VirtualQuery(table, &region, sizeof region) || region.State != MEM_COMMIT) return -1;
    // Read no further than the committed region that holds the table.
    const auto end = static_cast<const unsigned char*>(region.BaseAddress) + region.RegionSize;
    std::size_t entries = static_cast<std::size_t>(end - table) / kEntrySize;
    if (entries > kMaxEntries) entries = kMaxEntries;
    long live = 0;
    for (std::size_t i = 0; i < entries; ++i) live += table[i * kEntrySize + kTypeOffset] != 0;
    return live;
}

}  // namespace testsupport
