// The terms the asker's rules read after partner answered our key-card ask in clubs, in
// diamonds or not at all: the partnership's key cards counted two ways, the side's saved
// calls and noted seat letters, and the small questions the rules ask of them. The rules for
// four or five key cards and those for the other totals share them.
#pragma once

#include <cstdint>

#include "engine/bidding/slam/key_card_slam_context.h"
#include "engine/core/types.h"

struct MinorAnswerTerms {
    explicit MinorAnswerTerms(KeyCardSlamContext& context);

    KeyCardSlamContext& c;
    std::int32_t answerCode = 0;         // partner's answer read as a key-card code
    std::int32_t rkc = 0;                // that code plus our key cards
    std::int32_t partnerKeyCards = 0;    // partner's key cards, the two-way answer resolved
    std::int32_t pkc = 0;                // those plus our key cards
    std::int32_t kings = 0;
    bool agreedQueen = false;
    bool agreedKing = false;
    CallChars savedD{};
    CallChars savedE{};
    CallChars savedF{};
    char pair2 = kUnset;     // the seat that asked with 4NT
    char letters3 = kUnset;  // seat letters the earlier rules noted
    char letters4 = kUnset;
    char me = kUnset;
    char partner = kUnset;
    std::int32_t combined = 0;
    std::int32_t hcp = 0;
    std::int32_t points = 0;

    char lastBidLevel() const { return c.lastBid[kCallLevel]; }
    char lastBidStrain() const { return c.lastBid[kCallStrain]; }
    char lastBidder() const { return c.lastBid[kCallLetter]; }
    bool lastBidByMe() const { return lastBidder() == me; }
    bool lastBidByPartner() const { return lastBidder() == partner; }
    bool lastBidByAsker() const { return lastBidder() == pair2; }
    char aLevel() const { return c.callA[kCallLevel]; }
    char aStrain() const { return c.callA[kCallStrain]; }
    char aBidder() const { return c.callA[kCallLetter]; }
    bool aIs(char level, char strain) const { return aLevel() == level && aStrain() == strain; }
    // The side's last bid is in the agreed suit, made by `letter`.
    bool lastBidInAgreedBy(char letter) const {
        return lastBidStrain() == c.agreed && lastBidder() == letter;
    }

    // The hand's first singleton is the ace; is headed below `rank`; lies in the opponents'
    // last-bid suit.
    static bool singletonAce();
    static bool singletonBelow(Rank rank);
    static bool singletonInTheirSuit();
    // The first doubleton is headed by `rank`.
    static bool doubletonHeadedBy(Rank rank);
    // The opponents have no last bid (its level blank); have called nothing (its strain blank).
    static bool theyHaveNoLastBid();
    static bool opponentsSilent();
    // The consult-manual alert on the call, when that alert is switched on.
    static void alertConsultManual();
};

// Rule N8, the queen ask: the next step over partner's answer that is not the agreed suit, at
// the cheapest level, with the step recorded for partner's answer (its strain, or the agreed
// suit when `recordAgreedSuit`, rule N13).
void minorAnswerQueenAsk(KeyCardSlamContext& c, bool recordAgreedSuit);

// Four key cards between us: rules N9 to N13, then N14a to N15i.
void keyCardFourKeyCardRules(MinorAnswerTerms& t);
// Any other total: rules M1 to M41.
void keyCardOtherTotalRules(MinorAnswerTerms& t);
