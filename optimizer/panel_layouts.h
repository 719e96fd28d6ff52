#pragma once
// The optimizer window's seven panels, as layout tables.
#include <vector>

#include "optimizer/form_kit.h"

namespace optimizer {

// The panels in PanelStack order, bottom to top.
const std::vector<PanelSpec>& Panels();

PanelSpec RamPanel();
PanelSpec SysPanel();
PanelSpec CachePanel();
PanelSpec InternetPanel();
PanelSpec LanPanel();
PanelSpec ConfigPanel();
PanelSpec MonitorPanel();

}  // namespace optimizer
