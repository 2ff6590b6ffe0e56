/*
 * Both functions make the same in-suit choice; only the second reports whether ctx.decided was
 * set.
 */
#include "engine/play/following/hand_over.h"

#include "engine/play/card_in_suit/card_in_suit_led.h"

bool handOverInSuitLed(PlayContext& ctx) {
    chooseCardInSuitLed(ctx.decided);
    return true;
}

bool handOverInSuitLedOrGoOn(PlayContext& ctx) {
    chooseCardInSuitLed(ctx.decided);
    return ctx.decided != 0;
}
