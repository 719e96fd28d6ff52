#include "shell/splash_logo.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "win32/dib.h"

namespace shell {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr const char* kWord = "Korvane";

struct Rgb {
    double r, g, b;
};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kNavy{18, 34, 120};
constexpr Rgb kGreen{0, 176, 80};
constexpr Rgb kYellow{250, 200, 0};
constexpr Rgb kRed{230, 32, 40};

Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// Green through yellow to red as t goes from 0 to 1: the dial's scale.
Rgb Scale(double t) { return t < 0.5 ? Mix(kGreen, kYellow, t * 2) : Mix(kYellow, kRed, t * 2 - 1); }

// Where the shapes lie, in pixels of the logo.
struct Geometry {
    double side;            // the dial's square, at the left
    double cx, cy;          // the dial's centre
    double barLeft, barRight, barBottom, barThick;
};

constexpr double kOuter = 0.47, kInner = 0.33;  // the scale's radii, in dial sides
constexpr double kNeedleAngle = kPi * 0.80, kNeedleLength = 0.37;

// The dial: a scale of seven segments open at the bottom, a needle leaning
// into the red and its hub. The bar: thin at the left, thick at the right.
// Each point gets the colour of the topmost shape that covers it.
Rgb Shade(const Geometry& g, double x, double y) {
    static const double needleX = -std::cos(kNeedleAngle), needleY = -std::sin(kNeedleAngle);
    const double u = (x - g.cx) / g.side, v = (y - g.cy) / g.side;
    const double d = std::sqrt(u * u + v * v);
    Rgb colour = kWhite;

    if (d >= kInner && d <= kOuter) {
        // Angles as on a dial: 0 at the left, pi/2 at the top, pi at the right.
        double angle = std::atan2(-v, -u);
        if (angle < -kPi / 2) angle += 2 * kPi;
        constexpr double kFrom = -0.45, kTo = kPi + 0.45, kGap = 0.06;
        constexpr int kSegments = 7;
        if (angle >= kFrom && angle <= kTo) {
            const double t = (angle - kFrom) / (kTo - kFrom);
            const double within = t * kSegments - std::floor(t * kSegments);
            const double gap = kGap / (kTo - kFrom) * kSegments;
            if (within > gap / 2 && within < 1 - gap / 2) colour = Scale(t);
        }
    }

    // The needle: a tapered stroke from the hub towards the red.
    const double along = u * needleX + v * needleY, across = std::abs(u * -needleY + v * needleX);
    if (along >= 0 && along <= kNeedleLength && across <= 0.036 * (1 - along / kNeedleLength) + 0.008)
        colour = kNavy;
    if (d <= 0.085) colour = kNavy;
    if (d <= 0.034) colour = kWhite;

    if (x >= g.barLeft && x <= g.barRight) {
        const double t = (x - g.barLeft) / (g.barRight - g.barLeft);
        const double top = g.barBottom - (1 + (g.barThick - 1) * t);
        if (y >= top && y <= g.barBottom) colour = Scale(t);
    }
    return colour;
}

// Every pixel that a shape may touch from 4 x 4 samples, so the edges come
// out smooth; the rest of the ground stays white.
void PaintShapes(const Geometry& g, std::uint32_t* bits, int width, int height) {
    constexpr int kSamples = 4;
    const double reach = kOuter * g.side + 1;
    const RECT dial{static_cast<LONG>(g.cx - reach), static_cast<LONG>(g.cy - reach),
                    static_cast<LONG>(g.cx + reach) + 1, static_cast<LONG>(g.cy + reach) + 1};
    const RECT bar{static_cast<LONG>(g.barLeft) - 1, static_cast<LONG>(g.barBottom - g.barThick) - 1,
                   static_cast<LONG>(g.barRight) + 1, static_cast<LONG>(g.barBottom) + 1};
    for (int py = 0; py < height; ++py)
        for (int px = 0; px < width; ++px) {
            std::uint32_t& pixel = bits[static_cast<size_t>(py) * width + px];
            const POINT p{px, py};
            if (!PtInRect(&dial, p) && !PtInRect(&bar, p)) {
                pixel = 0xFFFFFF;
                continue;
            }
            double r = 0, gr = 0, b = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const Rgb c = Shade(g, px + (sx + 0.5) / kSamples, py + (sy + 0.5) / kSamples);
                    r += c.r;
                    gr += c.g;
                    b += c.b;
                }
            constexpr double n = kSamples * kSamples;
            auto channel = [](double v) { return static_cast<std::uint32_t>(std::clamp(std::lround(v / n), 0L, 255L)); };
            pixel = channel(r) << 16 | channel(gr) << 8 | channel(b);
        }
}

win32::Font WordFont(int emHeight) {
    LOGFONTA lf{};
    lf.lfHeight = -emHeight;
    lf.lfWeight = FW_BOLD;
    lf.lfItalic = TRUE;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfQuality = ANTIALIASED_QUALITY;  // large letters: smooth edges matter
    std::strcpy(lf.lfFaceName, "Arial");
    return win32::Font(CreateFontIndirectA(&lf));
}

// How wide the word is in `font`, and how far its letters rise above the baseline.
struct WordSize {
    int width = 0, ascent = 0;
};
WordSize Measure(HDC dc, HFONT font) {
    win32::SelectScope f(dc, font);
    SIZE extent{};
    GetTextExtentPoint32A(dc, kWord, static_cast<int>(std::strlen(kWord)), &extent);
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    return {static_cast<int>(extent.cx), static_cast<int>(metrics.tmAscent)};
}

}  // namespace

win32::Bitmap MakeSplashLogo(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    BITMAPINFO info = win32::TopDownDib(width, height, 32);
    win32::MemoryDC dc;
    void* bits = nullptr;
    win32::Bitmap bitmap(CreateDIBSection(dc.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!dc || !bitmap || !bits) return {};
    win32::SelectScope selectBitmap(dc.get(), bitmap.get());

    // The word as large as fits beside the dial: on a narrow box its width decides.
    const int side = std::min(width, height);
    const int wordLeft = side + height / 8;
    const int room = width - wordLeft - height / 16;
    int em = height * 3 / 4;
    win32::Font font = WordFont(em);
    WordSize word = Measure(dc.get(), font.get());
    if (word.width > room && room > 0) {
        em = std::max(1, em * room / word.width);
        font = WordFont(em);
        word = Measure(dc.get(), font.get());
    }
    const int baseline = height * 71 / 100;

    Geometry g{};
    g.side = side;
    g.cx = side * 0.5;
    g.cy = height * 0.5 + side * 0.06;
    g.barLeft = wordLeft + em * 0.05;
    g.barRight = wordLeft + word.width;
    g.barBottom = baseline + height * 0.15;
    g.barThick = std::max(2.0, height * 0.07);
    GdiFlush();
    PaintShapes(g, static_cast<std::uint32_t*>(bits), width, height);

    win32::SelectScope f(dc.get(), font.get());
    const int oldMode = SetBkMode(dc.get(), TRANSPARENT);
    const COLORREF oldColour = SetTextColor(dc.get(), RGB(kNavy.r, kNavy.g, kNavy.b));
    TextOutA(dc.get(), wordLeft, baseline - word.ascent, kWord, static_cast<int>(std::strlen(kWord)));
    SetTextColor(dc.get(), oldColour);
    SetBkMode(dc.get(), oldMode);
    return bitmap;
}

}  // namespace shell
