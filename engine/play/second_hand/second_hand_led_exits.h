// The exits in the suit led that the second-hand rule sets of the declaring side share: each
// takes the set's terms (anything with the suit led `led` and the play context `ctx`).
#pragma once

#include "engine/core/global.h"
#include "engine/play/east_west/card_setters.h"

namespace second_hand_led_exits {

// curSuit back on the suit led; passes the answer through (for tests that move curSuit).
template <typename Terms, typename Answer>
Answer atLed(const Terms& t, Answer answer) {
    sharedGlobal().curSuit = t.led;
    return answer;
}

// The seat's top card of the suit led.
template <typename Terms>
void topCard(Terms& t) {
    sharedGlobal().curSuit = t.led;
    playTopCard(t.ctx.decided);
}

// Win the trick as cheaply as possible in the suit led, or play low.
template <typename Terms>
void winOrLow(Terms& t) {
    sharedGlobal().curSuit = t.led;
    playWinningOrLow(t.ctx.decided);
}

}  // namespace second_hand_led_exits
