#include "my_button_draw.h"

#include <cmath>

#include "colour.h"
#include "gdi.h"
#include "my_button.h"

namespace controls {

int RoundEven(double value) { return static_cast<int>(std::nearbyint(value)); }

UINT TextFormatFlags(std::int32_t textAlign) {
    switch (textAlign) {
    case kAlignRight: return 0x8026;
    case kAlignCentre: return 0x8025;
    default: return 0x8024;
    }
}

bool DrawButtonState(HDC dc, const ButtonLook& look, ButtonState) {
    RECT all{0, 0, look.width, look.height};
    win32::Brush back(CreateSolidBrush(win32::ResolveColour(look.backColor)));
    FillRect(dc, &all, back.get());
    return true;
}

}  // namespace controls
