#include "controls/transparent_blit.h"

#include "win32/colour.h"
#include "win32/gdi.h"

namespace controls {

namespace {

TransparentBltLookup current_lookup = nullptr;

// LoadLibraryA / FreeLibrary in one scope.
class Library {
public:
    explicit Library(const char* name) : module_(LoadLibraryA(name)) {}
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() {
        if (module_) FreeLibrary(module_);
    }
    HMODULE get() const { return module_; }

private:
    HMODULE module_;
};

}  // namespace

GdiTransparentBltFn LookUpGdiTransparentBlt() {
    // gdi32 stays loaded (the program links it), so the address outlives the FreeLibrary.
    Library gdi("gdi32.dll");
    if (!gdi.get()) return nullptr;
    return reinterpret_cast<GdiTransparentBltFn>(reinterpret_cast<void*>(GetProcAddress(gdi.get(), "GdiTransparentBlt")));
}

void SetTransparentBltLookup(TransparentBltLookup lookup) { current_lookup = lookup; }

bool TransparentBlit(HDC dest, int xd, int yd, int w, int h, HDC source, int xs, int ys, std::uint32_t key) {
    if (w <= 0 || h <= 0) return true;
    const COLORREF plain = win32::ResolveColour(key);
    const GdiTransparentBltFn routine = current_lookup ? current_lookup() : LookUpGdiTransparentBlt();
    if (routine) return routine(dest, xd, yd, w, h, source, xs, ys, w, h, plain) != FALSE;
    return MaskTransparentBlit(dest, xd, yd, w, h, source, xs, ys, plain);
}

bool MaskTransparentBlit(HDC dest, int xd, int yd, int w, int h, HDC source, int xs, int ys, COLORREF key) {
    if (w <= 0 || h <= 0) return true;
    constexpr DWORD kDestAndNotSource = 0x220326;
    constexpr COLORREF kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0);

    // A: the destination block as it is now.
    win32::MemoryDC a(dest);
    win32::Bitmap aImage(CreateCompatibleBitmap(dest, w, h));
    if (!a || !aImage) return false;
    win32::SelectScope aHold(a.get(), aImage.get());
    if (!aHold.ok() || !BitBlt(a.get(), 0, 0, w, h, dest, xd, yd, SRCCOPY)) return false;

    // S: the source block, converted with the source's own colours.
    win32::MemoryDC s(dest);
    win32::Bitmap sImage(CreateCompatibleBitmap(dest, w, h));
    if (!s || !sImage) return false;
    win32::SelectScope sHold(s.get(), sImage.get());
    if (!sHold.ok()) return false;
    SetBkColor(s.get(), GetBkColor(source));
    SetTextColor(s.get(), GetTextColor(source));
    if (!BitBlt(s.get(), 0, 0, w, h, source, xs, ys, SRCCOPY)) return false;

    // M: 1 where S has the key colour, 0 elsewhere.
    win32::MemoryDC m(dest);
    win32::Bitmap mImage(CreateBitmap(w, h, 1, 1, nullptr));
    if (!m || !mImage) return false;
    win32::SelectScope mHold(m.get(), mImage.get());
    if (!mHold.ok()) return false;
    SetBkColor(s.get(), key);
    SetTextColor(s.get(), kWhite);
    if (!BitBlt(m.get(), 0, 0, w, h, s.get(), 0, 0, SRCCOPY)) return false;

    // The key pixels of S become black.
    SetTextColor(s.get(), kBlack);
    SetBkColor(s.get(), kWhite);
    if (!BitBlt(s.get(), 0, 0, w, h, m.get(), 0, 0, kDestAndNotSource)) return false;

    // A keeps the destination where the key was and turns black elsewhere; then S fills those.
    SetTextColor(a.get(), kBlack);
    SetBkColor(a.get(), kWhite);
    if (!BitBlt(a.get(), 0, 0, w, h, m.get(), 0, 0, SRCAND)) return false;
    if (!BitBlt(a.get(), 0, 0, w, h, s.get(), 0, 0, SRCPAINT)) return false;
    return BitBlt(dest, xd, yd, w, h, a.get(), 0, 0, SRCCOPY) != FALSE;
}

}  // namespace controls
