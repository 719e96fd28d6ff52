#pragma once
// DrawState of the skinned button: one state drawn whole into the button's
// image, from a skin strip of five cells or plainly without one.
#include <windows.h>

#include <cstdint>
#include <string_view>

#include "win32/picture.h"

namespace controls {

enum class ButtonState : std::int16_t;

// Everything one draw reads from the button.
struct ButtonLook {
    int width = 0;
    int height = 0;
    std::string_view text;
    HFONT font = nullptr;
    std::int32_t textAlign = 2;
    std::uint32_t backColor = 0;
    std::uint32_t foreColor = 0;  // plain drawing's text colour
    std::uint32_t textColorEnabled = 0;
    std::uint32_t textColorDisabled = 0;
    std::uint32_t textColorDisabled2 = 0;
    std::uint32_t pictureTColor = 0xFF00FFu;
    std::int32_t sizeCW = 3;
    std::int32_t sizeCH = 3;
    bool fillWithColor = true;
    std::int16_t displaceText = 0;
    std::int16_t drawFocus = 0;
    std::int16_t picturePos = 0;
    const win32::Picture* picture = nullptr;
    bool hasSkin = false;
    HBITMAP skin = nullptr;  // the skin strip; null with hasSkin means a skin GDI cannot use
};

// DrawTextA flags for a TextAlign value: single line, vertically centred,
// end ellipsis, "&" as the access-key prefix.
UINT TextFormatFlags(std::int32_t textAlign);

// Draws state `s` into `dc`, a surface at least width x height. Returns false
// when drawing with the skin failed part-way: the caller drops the skin and
// does not present the image.
bool DrawButtonState(HDC dc, const ButtonLook& look, ButtonState s);

}  // namespace controls
