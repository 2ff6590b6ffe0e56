#include "engine/play/following/hand_over.h"

#include "engine/play/card_choice/general_chooser.h"

bool handOverInSuitLed(PlayContext& ctx) {
    chooseCardToPlayInSuit(ctx.decided);
    return true;
}
