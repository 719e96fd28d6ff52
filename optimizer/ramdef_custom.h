#pragma once
// The optimizer window's custom controls by form name: the skinned buttons,
// bar gauges and graph meters it owns. For the window's own source files.
#include <map>
#include <memory>
#include <string>

#include "controls/my_button.h"
#include "controls/prog_bar.h"
#include "controls/x_graph_meter.h"
#include "optimizer/ramdef.h"

namespace optimizer {

struct RamDef::Custom {
    std::map<std::string, std::unique_ptr<controls::MyButton>, std::less<>> buttons;
    std::map<std::string, std::unique_ptr<controls::ProgBar>, std::less<>> gauges;
    std::map<std::string, std::unique_ptr<controls::XGraphMeter>, std::less<>> graphs;
};

}  // namespace optimizer
