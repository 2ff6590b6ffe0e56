// Who deals: South first, then the next seat clockwise; under Chicago scoring the deal number
// of the set, the set's first dealer and the vulnerability.
#pragma once

namespace ui_logic {

// South for the first deal of a run, then the next seat clockwise, except when the same deal
// is bid again or a passed-out deal is dealt anew.
void setDealer();
// Chicago scoring: sets of four deals; each new set starts with the seat after the previous
// set's first dealer; the deal number sets the vulnerability.
void playChicagoDeal();

}  // namespace ui_logic
