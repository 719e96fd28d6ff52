#pragma once
// The packs' state on the tweak panels, derived wholly from the state holders
// every time: the running family's packs live (green "Active" or red "Not
// Active", only the button that leaves the state enabled), the other family's
// grey and out of use.
namespace optimizer {
class RamDef;
}

namespace tweaks {

void ShowPacksNT(optimizer::RamDef& window);
void ShowPacks9x(optimizer::RamDef& window);

}  // namespace tweaks
