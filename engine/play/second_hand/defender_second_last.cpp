// A defender playing second after declarer's lead: the last rules, many of them for a seat
// void in the suit led (ruffing, over-ruffing and discarding).
#include "engine/play/second_hand/defender_second_terms.h"

namespace defender_second {

void lastRules(Terms&) {}

}  // namespace defender_second
