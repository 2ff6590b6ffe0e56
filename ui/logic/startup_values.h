// The record's values as the program starts: no review, South acting, a new rubber with an
// empty score sheet, nobody vulnerable, a first deal to come.
#pragma once

namespace ui_logic {

void initStartupValues();

}  // namespace ui_logic
