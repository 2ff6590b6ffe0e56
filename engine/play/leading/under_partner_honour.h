// The card under partner's honour: with no card of a suit in which partner holds the ace, a
// suit and card that work with partner's honours (under partner's ace, or the second card to
// overtake or unblock when the honours of the two hands touch).
#pragma once

// True with the card in chosenSuit / chosenCardIndex when the acting hand is void in a suit
// headed by partner's ace and findSuitUnderPartnerHonour answers.
bool partnerAceSuitPlayWhenVoid();
// The first suit in which partner's ace heads a suit the seat holds, or partner's honour sits
// over the seat's second card of the jack or higher, with a card for it; curSuit is kept.
bool findSuitUnderPartnerHonour();
// The card of curSeat in chosenSuit under partner's honour; chosenCardIndex.
bool chooseCardUnderPartnerHonour();
