#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/play/opening_lead/lead_auction_picks.h"
#include "engine/play/opening_lead/lead_auction_tests.h"
#include "engine/play/opening_lead/lead_card_by_holding.h"
#include "engine/play/opening_lead/lead_card_in_suit.h"
#include "engine/play/opening_lead/lead_pattern_tests.h"
#include "engine/play/opening_lead/lead_reads.h"
#include "engine/play/opening_lead/partners_suit_lead.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/opening_lead/slam_leads.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace lead_terms;

namespace {

Suit trumps() {
    return sharedGlobal().trumpSuit;
}

// Leads card n of the suit: chosenSuit / chosenCardIndex and the cursor.
void lead(Suit suit, int slot, Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.chosenSuit = suit;
    g.chosenCardIndex = slot;
    setLead(suit, slot, decided);
}

void leadLowestTrump(Flag& decided) {
    lead(trumps(), len(trumps()), decided);
}

template <typename Test>
Suit firstSuit(Test test) {
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (test(suit)) return suit;
    }
    return 0;
}

bool leaderHoldsAce() {
    return firstSuit([](Suit u) { return r(u, 1) == kAce; }) != 0;
}

// Rule 2: the ace of an unbid suit, or the king of an unbid K-Q; from A-Q-x beside weak
// trumps a trump instead, or nothing beside a safe side sequence.
void unbidAce(Flag& decided) {
    const Suit t = trumps();
    for (Suit u = 1; u <= 4; ++u) {
        if (listed(u) || r(u, 1) != kAce) continue;
        const bool aceQueenWeakTrumps = r(u, 2) == kQueen && len(u) >= 3 && r(t, 1) <= kJack;
        if (!aceQueenWeakTrumps) {
            const Suit kq = firstSuit([](Suit v) { return !listed(v) && r(v, 1) == kKing && r(v, 2) == kQueen; });
            return kq != 0 ? lead(kq, 1, decided) : lead(u, 1, decided);
        }
        if (holdsSafeSideSequence()) return;
        if (len(t) >= 2) return leadLowestTrump(decided);
    }
}

// Rule 7: the top of K-Q or Q-J in an unbid suit (other than `excluded`).
void touchingKingOrQueen(Suit excluded, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    const char lho = lhoSeatLetter();
    for (Rank top : {kKing, kQueen}) {
        for (Suit u = 1; u <= 4; ++u) {
            if (listed(u) || u == excluded || r(u, 1) != top || r(u, 2) != top - 1) continue;
            if (top == kKing && g.auctionLetters[3] == lho && strainChar(u) == g.auctionLetters[4]) {
                continue;
            }
            return lead(u, 1, decided);
        }
    }
}

// The override of the slam search: a provisional lead gives way to a sound holding beside a
// long suit.
void overrideProvisional(Suit u, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    const Suit l = longestSuit();
    const Suit t = trumps();
    if (inSuitRange(l) && len(l) >= 5) {
        for (Suit v = 1; v <= 4; ++v) {
            if (v != t) {
                if ((r(v, 1) == kAce && r(v, 2) == kKing) || (r(v, 1) >= kTen && run3(v))) {
                    return lead(v, 1, decided);
                }
                if (len(v) == 3 && r(v, 2) >= kTen && r(v, 3) == r(v, 2) - 1 && r(v, 2) != r(v, 1) - 1) {
                    return lead(v, 2, decided);
                }
                if (len(v) >= 4 && r(v, 1) >= kTen && r(v, 2) <= kNine && len(t) >= 2 &&
                    r(t, 1) <= kNine && !hasSingleton()) {
                    const int n = len(t);
                    return lead(t, n == 2 || n == 4 ? n : 1, decided);
                }
            }
            if (len(v) >= 4) {
                const bool top = (r(l, 1) >= kQueen && !listed(l)) || (g.callLevel == '6' && r(l, 1) == kAce);
                return lead(l, top ? 1 : 4, decided);
            }
        }
    }
    if (len(u) >= 3) lead(u, len(u) == 3 ? 3 : 4, decided);
}

// Rule 17: suit by suit, the lead-card table, four small, or the card in the suit.
void suitSlamLeadSearch(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const char s = theirLastBid(kCallStrain);
    const bool acol = theirConvention("myACOLF");
    const Suit t = trumps();
    for (Suit u = 1; u <= 4 && !decided; ++u) {
        if (listed(u)) continue;
        g.curSuit = u;
        leadCardByHolding(decided);
        if (decided) return lead(u, g.curCardIndex, decided);
        leadFromFourSmallCards(decided);
        if (decided) {
            if (!ourSideFlagF()) return lead(u, g.curCardIndex, decided);
            bool benjamin = false;
            bool longTest = false;
            if (s < kDiamondLetter) {
                benjamin = true;
            } else if (s == kDiamondLetter) {
                longTest = !acol;
            } else {
                longTest = !acol;
                benjamin = acol;
            }
            if (benjamin) {
                const bool theyVulnerable = isNorthSouth(g.bidderSeat) ? g.ewVulnerable : g.nsVulnerable;
                longTest = theirConvention("myBenjF") && !theyVulnerable;
            }
            const Suit l = longestSuit();
            if (longTest && longestSuitLength() >= 5 && workHandRank(l, 2) >= kTen && !listed(l)) {
                lead(l, 4, decided);
                return overrideProvisional(u, decided);
            }
            return lead(u, g.curCardIndex, decided);
        }
        chooseLeadCardInSuit(decided);
        if (!decided) continue;
        const int card = g.curCardIndex;
        g.curSuit = u;
        if (longestSuit() == 0 && len(u) <= 3 && holdsOtherFourCardSuit()) {
            decided = 0;
            if (pickLeadAwayFromBrokenSuit()) return lead(g.chosenSuit, g.curCardIndex, decided);
            continue;
        }
        if (g.chosenSuit == 0) {
            lead(u, card, decided);
            return overrideProvisional(u, decided);
        }
        if (len(g.chosenSuit) <= 3) {
            const Suit savedChoice = g.chosenSuit;
            if (pickUnbidSuitForLead() && r(g.chosenSuit, 1) >= kQueen && len(g.chosenSuit) >= 5) {
                lead(g.chosenSuit, card, decided);
                return overrideProvisional(u, decided);
            }
            g.chosenSuit = savedChoice;
        }
        // A long weak suit beside weak trumps: a singleton for a ruff instead.
        if (u != t && len(u) >= 5 && r(u, 1) <= kTen && r(t, 1) <= kNine && len(t) >= 2 && hasSingleton()) {
            const Suit single = firstSuit([](Suit v) { return len(v) == 1; });
            if (single != 0) return lead(single, 1, decided);
        }
        return lead(u, card, decided);
    }
}

// Rule 19 (b): the card of the unbid suit against a three-suited auction.
int cardByTop(Suit suit) {
    const Rank top = r(suit, 1);
    const int n = len(suit);
    if (top >= kQueen) return 1;
    if (top >= kTen) return n >= 4 ? 4 : n == 3 ? 2 : 1;
    return n == 3 ? 2 : 1;
}

// Rules 1 to 19 against a small slam.
void smallSlamRules(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = trumps();
    const CallChars b = ourLastBidCopy();
    const char ts = theirLastBid(kCallStrain);
    const auto step = [&](auto rule) {
        if (!decided) rule();
    };
    // 1. Ace-king.
    step([&] {
        if (const Suit u = firstSuit([](Suit v) { return r(v, 1) == kAce && r(v, 2) == kKing; })) {
            lead(u, 1, decided);
        }
    });
    // 2. An unbid ace.
    step([&] { unbidAce(decided); });
    // 3. A void to show by a low card of the long suit.
    step([&] {
        const bool marked = g.overcallMark == g.actingLetter ||
                            g.weakJumpOvercallLetter() == g.actingLetter ||
                            (ourSideFlagF() && isLevelChar(b[kCallLevel]) && b[kCallLevel] > '3');
        if (!g.levelAdvanced || !marked || !pickSideSuitSeatIsVoidIn() || workHandLength(t) == 0) return;
        const Suit l = longestSuit();
        g.chosenSuit = l;
        if (!inSuitRange(l)) return;
        const Suit voidSuit = voidSuitToShow();
        if (r(l, len(l)) <= 2 && voidSuit != 0) {
            lead(l, len(l), decided);
            g.signalSuit = voidSuit;
            recordSeatSuit();
        }
    });
    // 4. A singleton two after our high bid, holding no ace.
    step([&] {
        if (b[kCallLetter] != g.actingLetter || !isLevelChar(b[kCallLevel]) || b[kCallLevel] < '3' ||
            leaderHoldsAce() || theirStage() > 1) {
            return;
        }
        if (const Suit u = firstSuit([](Suit v) { return len(v) == 1 && r(v, 1) == kTwo; })) lead(u, 1, decided);
    });
    // 5. K-Q-J.
    step([&] {
        if (const Suit u = firstSuit([](Suit v) {
                return r(v, 1) == kKing && r(v, 2) == kQueen && r(v, 3) == kJack;
            })) {
            lead(u, 1, decided);
        }
    });
    // 6. Clubs they bid naturally, held with the queen or better: no longer a bid suit.
    step([&] {
        if (ts == kClubLetter && theirLastBid(kCallLevel) != '2' && g.callStrain != kClubLetter &&
            len(kClubs) >= 3 && r(kClubs, 1) >= kQueen) {
            unlistClubs();
        }
    });
    // 7-8. K-Q or Q-J in an unbid suit, first away from our own suit.
    step([&] {
        const Suit own = b[kCallLetter] == g.actingLetter ? ourLastBidStrainIndex() : 0;
        touchingKingOrQueen(own, decided);
    });
    step([&] { touchingKingOrQueen(0, decided); });
    // 9. Q-J-T.
    step([&] {
        if (const Suit u = firstSuit([](Suit v) {
                return r(v, 1) == kQueen && r(v, 2) == kJack && r(v, 3) == kTen;
            })) {
            lead(u, 1, decided);
        }
    });
    // 10. T-x-8 in an unbid suit.
    step([&] {
        if (const Suit u = firstSuit([](Suit v) { return !listed(v) && r(v, 1) == kTen && r(v, 3) == kEight; })) {
            lead(u, 1, decided);
        }
    });
    // 11. A singleton without an ace, signalling the suit.
    step([&] {
        const Suit saved = g.chosenSuit;
        if (!leaderHoldsAce() && pickSideSingleton() && !listed(g.chosenSuit) &&
            g.auctionLetterPair[1] == kNoStrain && g.auctionLetterPair[2] == kNoStrain && len(t) > 0) {
            lead(g.chosenSuit, 1, decided);
            g.signalSuit = g.chosenSuit;
            recordSeatSuit();
            return;
        }
        g.chosenSuit = saved;
    });
    // 12. Four small trumps in a flat hand with honours in every side suit.
    step([&] {
        if (len(t) == 4 && r(t, 1) <= kNine && notFour333() == 0 && threeSideSuitsHeadedByJack()) {
            lead(t, run3(t) ? 1 : 2, decided);
        }
    });
    // 13. A singleton in their opening suit after their two-level opening.
    step([&] {
        const char aLevel = theirSavedCallA(kCallLevel);
        const char aStrain = theirSavedCallA(kCallStrain);
        const Suit aSuit = strainIndex(aStrain);
        if (ourSideFlagF() && ts == kClubLetter && (aLevel > '2' || aStrain != kDiamondLetter) &&
            inSuitRange(aSuit) && aStrain != g.callStrain && workHandLength(aSuit) == 1 &&
            workHandRank(aSuit, 1) != kAce && len(aSuit) == 1) {
            lead(aSuit, 1, decided);
        }
    });
    // 14-15. Away from a king or a queen when their right-hand bid counts.
    step([&] {
        if (ts == kNotrumpLetter) return;
        for (Suit u = 1; u <= 4; ++u) {
            if (listed(u) || len(u) < 3 || len(u) > 4 || r(u, 1) != kKing) continue;
            if (!rhoBidCountsForLead() || hasUnbidSuitTopTouchingHonours()) continue;
            if (len(t) >= 2 && (r(u, 2) == kTen || r(u, 2) == kJack) && r(t, 1) <= kNine) {
                return leadLowestTrump(decided);
            }
            bool controls = false;
            for (Suit k = 1; k <= 4; ++k) controls = controls || g.firstRoundControls[k];
            if (len(u) == 4 && r(u, 2) <= kNine && len(t) >= 1 && len(t) <= 2 && r(t, 1) <= kNine &&
                !controls) {
                return leadLowestTrump(decided);
            }
            return lead(u, 1, decided);
        }
    });
    step([&] {
        if (ts == kNotrumpLetter) return;
        for (Suit u = 1; u <= 4; ++u) {
            const int n = len(u);
            if (listed(u) || n < 2 || n > 4 || r(u, 1) != kQueen) continue;
            if (!rhoBidCountsForLead() || hasUnbidSuitTopTouchingHonours()) continue;
            if (r(u, 2) <= kNine) return lead(u, n == 4 ? 4 : 1, decided);
            if (r(u, 3) == r(u, 2) - 1) {
                if (n == 3) continue;
                if (n == 4) return lead(u, 2, decided);
            }
            return lead(u, n == 4 ? 4 : 1, decided);
        }
    });
    // 16. J-T or T-9 in an unbid suit.
    step([&] {
        for (Rank top : {kJack, kTen}) {
            if (const Suit u = firstSuit([top](Suit v) { return !listed(v) && r(v, 1) == top && r(v, 2) == top - 1; })) {
                return lead(u, 1, decided);
            }
        }
    });
    // 17. The search by holdings.
    step([&] { suitSlamLeadSearch(decided); });
    // 18. Four weak trumps after their minor-suit auction.
    step([&] {
        const char letter4 = g.auctionLetters[4];
        if (b[kCallLetter] == kUnset && ts <= kDiamondLetter && !theirConvention("myACOLF") &&
            letter4 != kUnset && letter4 <= 'g' && len(t) >= 4 && r(t, 1) <= kTen) {
            lead(t, run3(t) ? 1 : 4, decided);
        }
    });
    // 19. Our side silent: a four-card sequence; the unbid suit against three suits.
    step([&] {
        if (b[kCallLetter] != kUnset) return;
        if (const Suit u = firstSuit([](Suit v) {
                return len(v) == 4 && r(v, 1) >= kJack && r(v, 4) == r(v, 1) - 3;
            })) {
            return lead(u, 1, decided);
        }
        if (theirLastBid(kCallLevel) == '1' && opponentsBidThreeSuits() &&
            (workHandLength(t) >= 2 || !slamAskPastAcesOrNoControlFlags()) && pickUnbidSuitForLead()) {
            lead(g.chosenSuit, cardByTop(g.chosenSuit), decided);
        }
    });
}

// G1-G7 against a grand slam.
void grandSlamRules(Flag& decided) {
    const Suit t = trumps();
    const auto first = [&](auto test, int card) {
        if (decided) return;
        if (const Suit u = firstSuit(test)) lead(u, card, decided);
    };
    // G1. Ace-king with a third card: the ace.
    first([](Suit v) { return r(v, 1) == kAce && r(v, 2) == kKing && len(v) >= 3; }, 1);
    // G2. King-queen-jack: the king; else the top of the longest suit's run from the queen.
    first([](Suit v) { return r(v, 1) == kKing && r(v, 2) == kQueen && r(v, 3) == kJack; }, 1);
    const Suit l = longestSuit();
    if (!decided && inSuitRange(l) && l != t && r(l, 1) >= kQueen && run3(l)) lead(l, 1, decided);
    // G3. Queen-jack-ten: the queen.
    first([](Suit v) { return r(v, 1) == kQueen && r(v, 2) == kJack && r(v, 3) == kTen; }, 1);
    // G4. A three-card run outside trumps: the top card.
    first([t](Suit v) { return v != t && r(v, 1) != kNoCard && r(v, 2) == r(v, 1) - 1 && r(v, 3) == r(v, 1) - 2; }, 1);
    // G5. An ace with a second card: the ace.
    first([](Suit v) { return r(v, 1) == kAce && len(v) >= 2; }, 1);
    // G6. Two or more trumps headed by the king or lower: the top of touching tops, else low.
    if (!decided && len(t) >= 2 && r(t, 1) <= kKing) lead(t, touch(t) ? 1 : len(t), decided);
    // G7. Small cards: the fourth of a long side suit, the second trump, or the second of a
    //     small three-card suit.
    for (Suit u = 1; u <= 4 && !decided; ++u) {
        if (u != t && len(u) >= 5 && r(u, 1) <= kNine) {
            lead(u, 4, decided);
        } else if ((len(t) == 3 || len(t) == 4) && r(t, 1) <= kNine) {
            lead(t, 2, decided);
        } else if (u != t) {
            if (const Suit v = firstSuit([](Suit w) { return len(w) >= 3 && r(w, 1) <= kNine; })) lead(v, 2, decided);
        }
    }
}

}  // namespace

void chooseLeadWithSystemOptions(Flag& decided) {
    AGlobal& g = sharedGlobal();
    decided = 0;
    g.chosenSuit = 0;
    if (!inSeatRange(g.curSeat) || !g.trumpContract) return;
    // Partner's suit when partner's bidding asks for it.
    if (partnerBiddingAsksForLead()) leadInPartnersSuitRules(decided);
    if (g.auctionLetters[4] != kUnset && g.auctionLetters[3] != g.actingLetter &&
        g.auctionLetters[3] != partnerLetter()) {
        auctionLetterSuit();
    }
    // 0. A grand slam bid over their five-level save: a trump.
    const Suit t = trumps();
    if (!decided && g.callLevel == '7' && len(t) > 0 && theirLastBid(kCallStrain) > 'g' &&
        theirLastBid(kCallLevel) == '5' && theirSeatMark() == kUnset) {
        leadLowestTrump(decided);
    }
    if (!decided && g.callLevel == '6') smallSlamRules(decided);
    if (!decided && g.callLevel == '7') grandSlamRules(decided);
    if (!decided) return;
    if (!inSuitRange(g.curSuit) || g.curCardIndex < 1) {
        decided = 0;  // a standing decision that names no card leads nothing here
        return;
    }
    recordCardToPlay();
}

bool pickLeadAwayFromBrokenSuit() {
    AGlobal& g = sharedGlobal();
    const char ts = theirLastBid(kCallStrain);
    const bool theirSuitsFit = ts != theirHighestSuitBid() ||
                               (theirLastBid(kCallLetter) != g.dummyLetter && ts > kDiamondLetter);
    for (Suit u = 1; u <= 4; ++u) {
        g.curSuit = u;
        if (listed(u) || !theirSuitsFit || r(u, 1) < kJack || len(u) < 4 || !holdsOtherFourCardSuit()) {
            continue;
        }
        g.chosenSuit = u;
        const Rank top = r(u, 1);
        if (len(u) == 4 && (top == kQueen || top == kKing) && r(u, 2) == top - 2 && r(u, 3) == r(u, 2) - 1) {
            g.curCardIndex = 2;
            return true;
        }
        if (top >= kAce || r(u, 2) != top - 2) continue;
        bool found = false;
        if (const Suit v = firstSuit([](Suit w) { return !listed(w) && r(w, 1) <= kTen && len(w) >= 4; })) {
            g.chosenSuit = v;
            g.curCardIndex = r(v, 1) == kTen ? (r(v, 2) == kNine ? 1 : 4) : 2;
            found = true;
        }
        if (const Suit v = firstSuit([](Suit w) {
                return !listed(w) && r(w, 1) != kAce && r(w, 2) >= kTen && len(w) >= 4;
            })) {
            g.chosenSuit = v;
            const bool topTouch = touch(v) && r(v, 1) >= kTen;
            g.curCardIndex = topTouch || pickBidSuitJackTenDoubleton() ? 1 : 4;
            found = true;
        }
        if (found) return true;
    }
    return false;
}
