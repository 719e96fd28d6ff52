#pragma once
// The optimizer window is made of the form kit's parts (labels, frames, panels,
// standard controls, picture box, layout tables) and names them as its own.
#include "form/container.h"
#include "form/label.h"
#include "form/layout.h"
#include "form/panel.h"
#include "form/picture_box.h"
#include "form/std_controls.h"

namespace optimizer {
using namespace form;
}  // namespace optimizer
