#include "optimizer/button_settings.h"

namespace optimizer {

controls::ButtonFont ButtonFontOf(const win32::FontSpec& font) {
    controls::ButtonFont out;
    out.name = font.face;
    out.size = font.points;
    out.bold = font.bold;
    out.italic = font.italic;
    out.underline = font.underline;
    out.strikethru = false;
    return out;
}

controls::PropertyBag ButtonSettings(const ControlSpec& layout) {
    controls::PropertyBag bag = controls::MyButton::NewControlProperties(layout.name);
    // In the stored form the button reads, so the entry's font wins over the container's.
    bag.Write("Font", ButtonFontOf(layout.font).ToString());
    return bag;
}

}  // namespace optimizer
