#pragma once
// Counts every GDI object the process holds, however it was made: the live
// entries of the process's GDI handle table. A raw CreateSolidBrush that is
// never deleted shows here even though no wrapper of ours saw it, and Wine's
// GetGuiResources answers 0.
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace testsupport {

namespace gdi_table {
// The process environment block's address in the 64-bit thread block, and the
// table's address in the 64-bit process environment block (GdiSharedHandleTable).
constexpr std::size_t kTeb64PebOffset = 0x60;
constexpr std::size_t kPeb64TableOffset = 0xF8;
// One entry: {UINT64 object; ULONG owner; USHORT unique; UCHAR type; UCHAR flags; UINT64 user},
// the same 24 bytes in 32- and 64-bit processes (the table is shared by both).
constexpr std::size_t kEntrySize = 24;
constexpr std::size_t kTypeOffset = 14;  // non-zero while the entry holds an object
constexpr std::size_t kMaxEntries = 0x10000;

template <class T>
T Read(const unsigned char* at) {
    T value{};
    std::memcpy(&value, at, sizeof value);
    return value;
}

inline const unsigned char* Table() {
    // Read straight from the segment: NtCurrentTeb() trips the compiler's array-bounds check.
    const unsigned char* peb64 = nullptr;
#if defined(_WIN64)
    asm("movq %%gs:%c1, %0" : "=r"(peb64) : "i"(kTeb64PebOffset));
#else
    // A 32-bit process under WOW64 has a 64-bit thread block too, WowTebOffset
    // bytes from its own, and the table is named in the 64-bit environment block.
    constexpr std::size_t kTebSelfOffset = 0x18, kWowTebOffset = 0xFDC;
    const unsigned char* teb = nullptr;
    asm("movl %%fs:%c1, %0" : "=r"(teb) : "i"(kTebSelfOffset));
    const auto wowTebOffset = Read<std::int32_t>(teb + kWowTebOffset);
    if (wowTebOffset == 0) return nullptr;
    peb64 = reinterpret_cast<const unsigned char*>(
        static_cast<std::uintptr_t>(Read<std::uint64_t>(teb + wowTebOffset + kTeb64PebOffset)));
#endif
    return reinterpret_cast<const unsigned char*>(
        static_cast<std::uintptr_t>(Read<std::uint64_t>(peb64 + kPeb64TableOffset)));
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
