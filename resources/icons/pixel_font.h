#pragma once
// The digits of the tray's load figure: seven rows tall, crisp, drawn with a
// one-pixel dark outline so that they stay legible over any fill colour.
#include <string_view>

#include "resources/icons/pixel_canvas.h"

namespace icons {

constexpr int kDigitHeight = 7;

// Width in pixels of a run of digits, one blank column between two digits (outline not counted).
int DigitsWidth(std::string_view digits);

// Draws the digits with their top-left ink pixel at (left, top); the outline lies one pixel around the ink.
void DrawDigits(PixelCanvas& canvas, int left, int top, std::string_view digits, Rgb ink, Rgb outline);

}  // namespace icons
