#include "controls/my_button_gdi.h"

namespace controls {

namespace {
long live = 0;  // the user-interface thread is the only one that draws
}

long LiveDrawObjects() { return live; }

namespace gdi_count {
void Created() { ++live; }
void Deleted() { --live; }
}  // namespace gdi_count

}  // namespace controls
