#pragma once
// A top-level window to hold buttons in tests, screenshots and benchmarks,
// with a finder that knows the default skin and one control that is not a
// picture box.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gdi.h"
#include "my_button.h"
#include "window.h"

namespace buttontest {

constexpr char kNotAPictureBox[] = "Label1";

class Host : public win32::Window {
public:
    Host(int width, int height, bool visible) {
        RegisterClassOnce("KorvaneButtonTestHost", 0, LoadCursor(nullptr, IDC_ARROW),
                          reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
        CreateAttached(0, "KorvaneButtonTestHost", "buttons", WS_POPUP | WS_CLIPCHILDREN, 0, 0, width, height,
                       nullptr, nullptr);
        if (visible) {
            ShowWindow(hwnd(), SW_SHOW);
            SetForegroundWindow(hwnd());
        }
    }

    // Named controls of this window: the default skin, one label, and any extra skins added by a test.
    controls::ControlFinder Finder() {
        return [this](std::string_view name) -> std::optional<controls::NamedControl> {
            ++lookups;
            if (name == controls::kDefaultSkinName)
                return controls::NamedControl{std::string(name), true, controls::DefaultSkinPicture()};
            if (name == kNotAPictureBox) return controls::NamedControl{std::string(name), false, nullptr};
            for (const auto& skin : extraSkins)
                if (skin.name == name) return skin;
            return std::nullopt;
        };
    }

    std::vector<controls::NamedControl> extraSkins;
    int lookups = 0;
};

// The button's image, read back through WM_PRINTCLIENT as 0x00RRGGBB values.
class Image {
public:
    explicit Image(HWND button) {
        RECT r{};
        GetClientRect(button, &r);
        width = r.right;
        height = r.bottom;
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = width;
        bi.bmiHeader.biHeight = -height;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        bi.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        win32::MemoryDC dc;
        win32::Bitmap bmp(CreateDIBSection(dc.get(), &bi, DIB_RGB_COLORS, &bits, nullptr, 0));
        if (!bmp) return;
        win32::SelectScope hold(dc.get(), bmp.get());
        SendMessageA(button, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.get()), PRF_CLIENT);
        GdiFlush();
        const auto* p = static_cast<const std::uint32_t*>(bits);
        pixels.assign(p, p + static_cast<size_t>(width) * height);
        for (auto& px : pixels) px &= 0xFFFFFF;
    }
    // As RGB(r, g, b) would give it.
    COLORREF At(int x, int y) const {
        const std::uint32_t v = pixels[static_cast<size_t>(y) * width + x];
        return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    }
    // Bounding box of the pixels of one colour; empty when there is none.
    RECT BoxOf(COLORREF colour) const {
        RECT box{width, height, -1, -1};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (At(x, y) == colour) {
                    box.left = std::min<LONG>(box.left, x);
                    box.top = std::min<LONG>(box.top, y);
                    box.right = std::max<LONG>(box.right, x + 1);
                    box.bottom = std::max<LONG>(box.bottom, y + 1);
                }
        return box.right < 0 ? RECT{} : box;
    }
    bool Has(COLORREF colour) const { return BoxOf(colour).right > 0; }

    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
};

}  // namespace buttontest
