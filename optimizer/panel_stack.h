#pragma once
// The seven panels of the optimizer window, bottom to top. Each is opaque and
// covers the same area, so showing the panel at position k means: every panel
// up to k visible, every one above it hidden.
#include <array>
#include <string_view>

namespace optimizer {

enum class PanelId { FrameRAM, FrameSYS, FrameCACHE, FrameINTERNET, FrameLAN, FrameCONFIG, FrameMonitor };

inline constexpr std::array<PanelId, 7> PanelStack = {PanelId::FrameRAM,      PanelId::FrameSYS,
                                                      PanelId::FrameCACHE,    PanelId::FrameINTERNET,
                                                      PanelId::FrameLAN,      PanelId::FrameCONFIG,
                                                      PanelId::FrameMonitor};

constexpr int StackPosition(PanelId panel) { return static_cast<int>(panel); }

constexpr std::string_view PanelName(PanelId panel) {
    constexpr std::array<std::string_view, 7> names = {"FrameRAM", "FrameSYS",    "FrameCACHE",  "FrameINTERNET",
                                                       "FrameLAN", "FrameCONFIG", "FrameMonitor"};
    return names[static_cast<size_t>(panel)];
}

// Whether `panel` is visible when `shown` is the panel chosen.
constexpr bool VisibleWhenShown(PanelId panel, PanelId shown) { return StackPosition(panel) <= StackPosition(shown); }

}  // namespace optimizer
