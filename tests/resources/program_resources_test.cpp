// What the shipped executables carry: the version, the manifest and, in
// zel2.exe, the icon that Explorer and the taskbar show, the same picture the
// program draws at run time.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "resources/icons/icons.h"
#include "win32/gdi.h"

namespace {

// The folder the build names for the shipped programs; every path below is joined to it with a
// backslash.
const std::string kFolder = KORVANE_PROGRAM_DIR;

// Returns the named string from the fixed "040904b0" block only, or an empty string when the file
// has no version resource, the buffer cannot be filled or the key is absent. The buffer is sized
// by GetFileVersionInfoSizeA, and the result runs up to the value's first NUL.
std::string VersionString(const std::string& file, const char* name) {
    DWORD ignored = 0;
    std::vector<char> data(GetFileVersionInfoSizeA(file.c_str(), &ignored));
    if (data.empty() || !GetFileVersionInfoA(file.c_str(), 0, static_cast<DWORD>(data.size()), data.data())) return {};
    std::string key = "\\StringFileInfo\\040904b0\\";
    key += name;
    char* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(data.data(), key.c_str(), reinterpret_cast<void**>(&value), &length) || !value) return {};
    return value;
}

// Maps an executable for reading its resources without running any of its code, and frees the
// mapping when it goes out of scope. get() is null when the file could not be loaded.
class LoadedAsData {
public:
    explicit LoadedAsData(const std::string& file)
        : module_(LoadLibraryExA(file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {}
    ~LoadedAsData() {
        if (module_) FreeLibrary(module_);
    }
    HMODULE get() const { return module_; }
    // Copies the resource's bytes into a string, so the text stays valid after the module is
    // freed. An empty string means the resource was not found. Note that FindResourceA takes the
    // name before the type.
    std::string Resource(LPCSTR type, LPCSTR name) const {
        HRSRC found = FindResourceA(module_, name, type);
        if (!found) return {};
        const void* bytes = LockResource(LoadResource(module_, found));
        return std::string(static_cast<const char*>(bytes), SizeofResource(module_, found));
    }

private:
    HMODULE module_;
};

TEST(ProgramResources, BothProgramsCarryTheirVersionAndAManifestThatAsksForNothing) {
    const struct {
        const char* file;
        const char* description;
        bool dpiAware;
    } programs[] = {{"zel2.exe", "Korvane system optimizer", true}, {"Data\\zelram.exe", "Korvane memory purge tool", true}};
    for (const auto& p : programs) {
        SCOPED_TRACE(p.file);
        const std::string file = kFolder + "\\" + p.file;
        EXPECT_EQ(VersionString(file, "ProductName"), "Korvane");
        EXPECT_EQ(VersionString(file, "ProductVersion"), "2.1.1");
        EXPECT_EQ(VersionString(file, "FileDescription"), p.description);
        LoadedAsData module(file);
        ASSERT_TRUE(module.get());
        // Type 24 with ID 1 is where these tests read the manifest. It is searched as plain text,
        // so each check is a substring and not a parse of the XML.
        const std::string manifest = module.Resource(MAKEINTRESOURCEA(24), MAKEINTRESOURCEA(1));
        EXPECT_NE(manifest.find("level=\"asInvoker\""), std::string::npos);
        EXPECT_NE(manifest.find("{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"), std::string::npos) << "Windows 10 and 11";
        EXPECT_NE(manifest.find(">true</dpiAware>"), std::string::npos);
    }
}

// The version resource as Explorer reads it: the fixed numbers and the strings
// of the language the resource names in its translation table.
struct VersionResource {
    // Set only once the fixed block has been read. Every other field is meaningful only when this
    // is true.
    bool found = false;
    std::string fileVersion, productVersion;        // the fixed numbers, as "a.b.c.d"
    std::string fileVersionText, productVersionText;  // the strings
    std::string translation;                        // the first entry, as the block name it points to
    // The flags count only where dwFileFlagsMask marks them valid, so bits outside the mask cannot
    // fail the release check.
    DWORD signature = 0, fileOS = 0, fileType = 0, flags = 0;
};

std::string Dotted(DWORD ms, DWORD ls) {
    return std::to_string(HIWORD(ms)) + "." + std::to_string(LOWORD(ms)) + "." + std::to_string(HIWORD(ls)) + "." +
           std::to_string(LOWORD(ls));
}

// Keeps ASCII characters and turns each wider one into '?'. A null pointer yields an empty string.
std::string Narrow(const wchar_t* text) {
    std::string narrow;
    for (; text && *text; ++text) narrow.push_back(*text < 128 ? static_cast<char>(*text) : '?');
    return narrow;
}

// Reads the fixed block first and gives up with found false if it is missing or too short. The
// translation entry and the two strings are filled in only after that.
VersionResource ReadVersion(const std::string& file) {
    const std::wstring wide(file.begin(), file.end());
    VersionResource v;
    DWORD ignored = 0;
    std::vector<BYTE> data(GetFileVersionInfoSizeW(wide.c_str(), &ignored));
    if (data.empty() || !GetFileVersionInfoW(wide.c_str(), 0, static_cast<DWORD>(data.size()), data.data())) return v;
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(data.data(), L"\\", &value, &length) || length < sizeof(VS_FIXEDFILEINFO)) return v;
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
    v.found = true;
    v.signature = fixed->dwSignature;
    v.fileVersion = Dotted(fixed->dwFileVersionMS, fixed->dwFileVersionLS);
    v.productVersion = Dotted(fixed->dwProductVersionMS, fixed->dwProductVersionLS);
    v.fileOS = fixed->dwFileOS;
    v.fileType = fixed->dwFileType;
    v.flags = fixed->dwFileFlags & fixed->dwFileFlagsMask;
    // One translation entry is two WORDs, language then code page, so at least four bytes are
    // needed. They are printed as eight hex digits, matching the form of a StringFileInfo block
    // name.
    if (VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", &value, &length) && length >= 4) {
        const auto* pair = static_cast<const WORD*>(value);
        char block[16];
        snprintf(block, sizeof block, "%04x%04x", pair[0], pair[1]);
        v.translation = block;
    }
    const auto text = [&](const wchar_t* name) {
        const std::wstring key = std::wstring(L"\\StringFileInfo\\040904b0\\") + name;
        void* found = nullptr;
        UINT chars = 0;
        return VerQueryValueW(data.data(), key.c_str(), &found, &chars) ? Narrow(static_cast<const wchar_t*>(found))
                                                                        : std::string("<none>");
    };
    v.fileVersionText = text(L"FileVersion");
    v.productVersionText = text(L"ProductVersion");
    return v;
}

// The fixed numbers, the strings and the manifest's version attribute must all name the same
// release. The strings are looked up in a block that must also be the first translation entry.
TEST(ProgramResources, VersionNumbersAndVersionStringsTellTheSameRelease) {
    for (const char* program : {"zel2.exe", "Data\\zelram.exe"}) {
        SCOPED_TRACE(program);
        const std::string file = kFolder + "\\" + program;
        const VersionResource v = ReadVersion(file);
        ASSERT_TRUE(v.found) << "no version resource in " << file;
        EXPECT_EQ(v.signature, VS_FFI_SIGNATURE);
        // Explorer's Details page shows the numbers, its tooltip the strings.
        EXPECT_EQ(v.fileVersion, "2.1.1.0");
        EXPECT_EQ(v.productVersion, "2.1.1.0");
        EXPECT_EQ(v.fileVersionText, "2.1.1");
        EXPECT_EQ(v.productVersionText, "2.1.1");
        // The strings are found by the language the translation table names.
        EXPECT_EQ(v.translation, "040904b0");
        // The file type, OS and flags must describe a plain Windows application built for release.
        EXPECT_EQ(v.fileType, static_cast<DWORD>(VFT_APP));
        EXPECT_EQ(v.fileOS, static_cast<DWORD>(VOS_NT_WINDOWS32));
        EXPECT_EQ(v.flags, 0u) << "a release: no debug, pre-release or patched build";
        LoadedAsData module(file);
        ASSERT_TRUE(module.get());
        const std::string manifest = module.Resource(MAKEINTRESOURCEA(24), MAKEINTRESOURCEA(1));
        EXPECT_NE(manifest.find("version=\"2.1.1.0\""), std::string::npos) << manifest;
    }
}

#pragma pack(push, 2)
// One entry of the icon group resource. Packing to 2 makes it 14 bytes with no tail padding, which
// matches the stored layout.
struct IconGroupEntry {
    BYTE width, height, colours, reserved;
    WORD planes, bits;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

TEST(ProgramResources, Zel2CarriesTheProgramIconAtFourSizesDrawnAsAtRunTime) {
    LoadedAsData module(kFolder + "\\zel2.exe");
    ASSERT_TRUE(module.get());
    const std::string group = module.Resource(MAKEINTRESOURCEA(14), MAKEINTRESOURCEA(1));
    // The group opens with a 6-byte header whose entry count sits at offset 4. With four entries,
    // the size must be exactly 6 + 4 × 14 = 62 bytes.
    ASSERT_GE(group.size(), 6u);
    const WORD count = *reinterpret_cast<const WORD*>(group.data() + 4);
    ASSERT_EQ(group.size(), 6u + count * sizeof(IconGroupEntry));
    std::vector<int> sizes;
    for (WORD i = 0; i < count; ++i) {
        const auto* e = reinterpret_cast<const IconGroupEntry*>(group.data() + 6 + i * sizeof(IconGroupEntry));
        // A stored width of 0 stands for 256 pixels, because the field holds only one byte.
        sizes.push_back(e->width == 0 ? 256 : e->width);
        EXPECT_EQ(e->bits, 32);
    }
    // The entries must appear in this order, not merely at these sizes.
    EXPECT_EQ(sizes, (std::vector<int>{16, 32, 48, 256}));

    // The 32-pixel picture drawn on white, against the one the program draws.
    HICON shipped = static_cast<HICON>(LoadImageA(module.get(), MAKEINTRESOURCEA(1), IMAGE_ICON, 32, 32, 0));
    ASSERT_TRUE(shipped);
    const win32::PicturePtr drawn = icons::ProgramIcon(32);
    ASSERT_TRUE(drawn);
    // Draws an icon into a 32 × 32 top-down 32-bit DIB filled white. GdiFlush makes sure the
    // drawing has reached the bits before they are copied out.
    const auto render = [](HICON icon) {
        win32::MemoryDC dc;
        BITMAPINFO bi{};
        bi.bmiHeader = {sizeof(BITMAPINFOHEADER), 32, -32, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        win32::Bitmap bitmap(CreateDIBSection(dc.get(), &bi, DIB_RGB_COLORS, &bits, nullptr, 0));
        win32::SelectScope hold(dc.get(), bitmap.get());
        RECT all{0, 0, 32, 32};
        FillRect(dc.get(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        DrawIconEx(dc.get(), 0, 0, icon, 32, 32, 0, nullptr, DI_NORMAL);
        GdiFlush();
        const auto* p = static_cast<const DWORD*>(bits);
        return std::vector<DWORD>(p, p + 32 * 32);
    };
    const std::vector<DWORD> fromFile = render(shipped), fromCode = render(drawn->icon());
    // LoadImageA without LR_SHARED hands over an icon the caller must destroy. The pixels were
    // already copied, so destroying it here is harmless.
    DestroyIcon(shipped);
    int differ = 0;
    for (size_t i = 0; i < fromFile.size(); ++i)
        if ((fromFile[i] & 0xFFFFFF) != (fromCode[i] & 0xFFFFFF)) ++differ;
    EXPECT_EQ(differ, 0);
}

}  // namespace
