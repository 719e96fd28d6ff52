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

#include "controls/my_button.h"
#include "tests/support/client_pixels.h"
#include "win32/gdi.h"
#include "win32/window.h"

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

// The button's image as it paints it.
using Image = testsupport::ClientPixels;

}  // namespace buttontest
