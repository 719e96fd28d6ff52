#pragma once
// Each tweak pack's controls on the optimizer window, typed: its hidden state
// holder, indicator, header and state labels, and Apply and Restore buttons.
#include <array>

#include "controls/my_button.h"
#include "optimizer/ramdef.h"
#include "tweaks/pack_catalogue.h"

namespace tweaks {

struct PackControls {
    optimizer::CheckBox& holder;
    optimizer::Shape& indicator;
    optimizer::Label& header;
    optimizer::Label& state;
    controls::MyButton& apply;
    controls::MyButton& restore;
};

// The controls of `pack`, a row of kPacks.
PackControls ControlsOf(optimizer::RamDef& window, const Pack& pack);

// The cache level buttons in the order Apply tests them (kCacheLevels).
std::array<optimizer::OptionButton*, 4> CacheLevels(optimizer::RamDef& window);

}  // namespace tweaks
