// Pickers that recognise a holding mattering beyond the current trick and, besides answering
// a suit as the lead pickers do, note it for later tricks: the play plan (planSuit, planSeat,
// planFlag), the chosen-suit memo (chosenSuitMemo with suitChoiceFlags[1]), the rule flags
// playRuleFlagA and playRuleFlagF, playMemoI, planMemoC, or notrumpLeadSuit. Some also set
// chosenCardIndex to the card to lead. curSeat is the seat; curSuit is put back.
#pragma once

#include <cstdint>

bool notePartnerTenaceSuit(std::int32_t suit);  // playMemoI only
bool planAceSuitWithTens();
bool planAceSuitUnplayed();
bool planSecondCardBesideDummysSuit();
bool planShortHonoursOppositeLength();  // chosenSuit stays on curSuit
bool planHonourFourCardSuit();
bool notePartnerKingJackSuit();
bool planSecondCardFromPartner();  // on chosenSuit
bool chosenSuitLongHonours();      // a test on chosenSuit; writes nothing
bool planThirdCardInChosenSuit();  // on chosenSuit
bool noteQueenThirdLongSuit();     // no chosenSuit
bool planAceQueenSplit();
bool findPartnerKingSuitWithSignal();
bool findAceKingLongSuitWithEntry(bool asPartner);
bool findSolidSuitWithEntry();
bool planFifthCardInNineCardSuit();
bool notePartnerQueenThirdOverSeat();  // on curSuit; planMemoC
bool planPartnerAceSuit();
bool noteAceSuitAfterKingQueen();  // no chosenSuit
bool noteAceOppositeJack();        // no chosenSuit
bool findTenDoubletonAfterHonours();
bool planTenDoubletonOppositeAceKing();
bool planPartnersLongSuitAfterTrick();
bool planAceSuitWithKingQueenGone();            // the last qualifying suit
bool noteAceKingDoubletonOppositeQueen();       // on curSuit
bool findPlannedSuitWithTopFour();
bool planLongSuitMissingAceKing();
bool planKingDoubletonOppositeHonour();
// Of two suits tied as the longest of the acting hand and dummy, the one with more of the
// pair's high cards becomes notrumpLeadSuit (and chosenSuitMemo).
bool chooseBetweenTiedLongSuits();
