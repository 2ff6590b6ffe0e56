// The suit decider's late small-slam trump rules and its first trump-lead rules: South declares
// in hearts and is on play, North is dummy.
#include <string_view>

#include "engine/play/suit_decider/decider_entry.h"
#include "engine/play/suit_decider/declarer_suit_play.h"
#include "tests/engine/play/suit_decider/decider_position.h"
#include "tests/support/auction_state.h"

namespace {

using suit_decider::LeadRulesEnd;

class SlamTrumpRulesTest : public DeciderPositionTest {
protected:
    void SetUp() override {
        DeciderPositionTest::SetUp();
        g.planTrickTarget = 8;
        g.tricksPlayed = 6;
        g.lastTrickWinner = {kAce, kSpades, 0, kEast};
    }

    // Side suits without a run of top honours for either hand.
    void quietSideSuits() {
        setHolding(kSouth, kSpades, "K42");
        setHolding(kNorth, kSpades, "Q53");
        setHolding(kEast, kSpades, "J9");
        setHolding(kSouth, kDiamonds, "962");
        setHolding(kNorth, kDiamonds, "J84");
        setHolding(kWest, kDiamonds, "AK");
    }

    // The hand under evaluation (the dealt holding the rules read) is South's.
    void southUnderEvaluation() {
        for (Suit suit = 1; suit <= 4; ++suit) {
            int length = 0;
            for (int k = 1; k <= 13; ++k) {
                g.workHand[suit][k] = g.handCards[kSouth][suit][k];
                if (g.workHand[suit][k].rank != kNoCard) ++length;
            }
            g.workSuitLengths[static_cast<std::size_t>(suit)] = length;
        }
    }

    // The stage run on its own, with the cursor at trumps as the earlier stages leave it.
    LeadRulesEnd runStage(Flag& decided) {
        dealHoldings();
        const suit_decider::DeciderEntry e = suit_decider::readDeciderEntry();
        g.chosenSuit = kHearts;
        return suit_decider::runLateSlamAndTrumpLeadRules(e, decided);
    }
};

TEST_F(SlamTrumpRulesTest, TrumpsToEstablishWithTheOpponentsHoldingTrumpsTheSeatPlaysItsOwnCard) {
    // Dummy's trumps over the seat's: no approach, and with trumps the suit to establish the
    // seat's own card of the current suit ends the decider; with spades to establish it does not.
    struct Row {
        const char* what;
        Suit establish;
        bool seatsOwnCard;
    };
    const Row rows[] = {
        {"trumps to establish", kHearts, true},
        {"spades to establish", kSpades, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.establishSuit = row.establish;
        trumps("Q65", "AK4", "", "J98", "T732");
        quietSideSuits();
        setHolding(kSouth, kClubs, "A7");
        setHolding(kNorth, kClubs, "T6");
        Flag decided = 0;
        const LeadRulesEnd end = runStage(decided);
        EXPECT_EQ(end == LeadRulesEnd::Return && decided == 1, row.seatsOwnCard);
    }
}

TEST_F(SlamTrumpRulesTest, EarlyFinessePositionInTrumpsEndsWithoutDecidingOrTheFallback) {
    // Declarer's A-Q-x-x of trumps, ours the longer, with the king out, early in the play: the
    // decider stops with nothing decided; later in the play, or with the king in partner's hand, it
    // goes on.
    struct Row {
        const char* what;
        int tricks;
        std::string_view north, east;
        bool stops;
    };
    const Row rows[] = {
        {"king out, trick 3", 3, "643", "KJ97", true},
        {"king out, trick 7", 7, "643", "KJ97", false},
        {"king with partner", 3, "K43", "J976", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.tricksPlayed = row.tricks;
        trumps("AQ52", row.north, "", row.east, "T8");
        quietSideSuits();
        setHolding(kSouth, kClubs, "A7");
        setHolding(kNorth, kClubs, "T6");
        Flag decided = 0;
        const LeadRulesEnd end = runStage(decided);
        EXPECT_EQ(end == LeadRulesEnd::ReturnWithoutEnding, row.stops);
        if (row.stops) {
            EXPECT_EQ(decided, 0);
        }
    }
}

TEST_F(SlamTrumpRulesTest, OneTrumpOutTheSeatsSingletonInThePlansSecondSuit) {
    // The seat's master trumps over partner's singleton trump: with one trump out the seat
    // plays its singleton club, the plan's second suit that partner is void in; with two out
    // it does not.
    struct Row {
        const char* what;
        std::string_view played, west;
        bool playsClub;
    };
    const Row rows[] = {
        {"one trump out", "KJT98762", "3", true},
        {"two trumps out", "KJT9876", "32", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.tricksPlayed = 8;
        g.planSuitCount = kClubs;
        trumps("AQ5", "4", row.played, "", row.west);
        quietSideSuits();
        setHolding(kSouth, kClubs, "7");
        setHolding(kEast, kClubs, "AK");
        Flag decided = 0;
        runStage(decided);
        EXPECT_EQ(decided == 1 && g.chosenSuit == kClubs && g.chosenCardIndex == 1, row.playsClub);
    }
}

TEST_F(SlamTrumpRulesTest, PartnerShortInTrumpsTheSeatLeadsLowFromEquals) {
    // The seat's K-Q-6-5 over partner's singleton four with every card between them ours or
    // played: a low trump; with the seven still out the seat's cards are not equals.
    struct Row {
        const char* what;
        std::string_view played, east;
        bool leadsLow;
    };
    const Row rows[] = {
        {"the cards between played", "JT987", "A32", true},
        {"the seven out", "JT98", "A732", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        trumps("KQ65", "4", row.played, row.east, "");
        quietSideSuits();
        setHolding(kSouth, kClubs, "A7");
        setHolding(kNorth, kClubs, "T6");
        Flag decided = 0;
        runStage(decided);
        EXPECT_EQ(decided == 1 && g.chosenSuit == kHearts && g.chosenCardIndex == 4, row.leadsLow);
    }
}

TEST_F(SlamTrumpRulesTest, TrumpsToEstablishPlayedTowardTheSeatsLongSuitHeadedByTheKing) {
    // Trumps to establish, the seat's trumps over dummy's two small ones, the seat dealt
    // A-K-Q-10 sixth in spades with partner's singleton: a trump is played and, partner's
    // second trump below the jack, the decider ends; with partner's doubleton spade it is not.
    struct Row {
        const char* what;
        std::string_view northSpades;
        bool playsTrump;
    };
    const Row rows[] = {
        {"partner's singleton spade", "8", true},
        {"partner's doubleton spade", "85", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.establishSuit = kHearts;
        g.lastTrickWinner = {kAce, kHearts, 0, kWest};
        trumps("QJ9", "54", "A", "K87", "T632");
        setHolding(kSouth, kSpades, "AKQT32");
        setHolding(kNorth, kSpades, row.northSpades);
        setHolding(kSouth, kClubs, "7");
        setHolding(kNorth, kClubs, "T6543");
        setHolding(kSouth, kDiamonds, "6");
        setHolding(kNorth, kDiamonds, "J8432");
        southUnderEvaluation();
        Flag decided = 0;
        const LeadRulesEnd end = runStage(decided);
        EXPECT_EQ(end == LeadRulesEnd::Return && decided == 1 && g.chosenSuit == kHearts,
                  row.playsTrump);
    }
}

TEST_F(SlamTrumpRulesTest, DeclarersQueenThirdOverPartnersJackPlaysItsOwnCard) {
    // Declarer's A-K-Q-5 of trumps over partner's J-4, the opponents holding trumps and ours
    // the longer: declarer's own card ends the decider; over partner's T-4 it does not.
    struct Row {
        const char* what;
        std::string_view north, east;
        bool ownCard;
    };
    const Row rows[] = {
        {"partner's jack", "J4", "T3", true},
        {"partner's ten", "T4", "J3", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.lastTrickWinner = {kAce, kHearts, 0, kWest};
        trumps("AKQ5", row.north, "9876", row.east, "2");
        quietSideSuits();
        setHolding(kSouth, kClubs, "A7");
        setHolding(kNorth, kClubs, "T6");
        Flag decided = 0;
        const LeadRulesEnd end = runStage(decided);
        EXPECT_EQ(end == LeadRulesEnd::Return && decided == 1 && g.chosenSuit == kHearts,
                  row.ownCard);
    }
}

TEST_F(SlamTrumpRulesTest, PartnerVoidInThePlansSecondSuitTheSeatLeadsLowFromItsMaster) {
    // Declarer's A-K-Q of trumps over dummy's two small ones, dummy void in clubs where the
    // seat holds A-K-7: with clubs the plan's second suit the seat leads its low club; with
    // diamonds the plan's second suit it does not.
    struct Row {
        const char* what;
        Suit planned;
        bool leadsClub;
    };
    const Row rows[] = {
        {"clubs planned", kClubs, true},
        {"diamonds planned", kDiamonds, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.lastTrickWinner = {kAce, kHearts, 0, kWest};
        g.planSuitCount = row.planned;
        trumps("AKQ", "32", "JT9876", "5", "4");
        quietSideSuits();
        setHolding(kSouth, kClubs, "AK7");
        setHolding(kEast, kClubs, "QJ");
        Flag decided = 0;
        const LeadRulesEnd end = runStage(decided);
        EXPECT_EQ(end == LeadRulesEnd::StepT && decided == 1 && g.chosenSuit == kClubs &&
                      g.chosenCardIndex == 3,
                  row.leadsClub);
    }
}

TEST_F(SlamTrumpRulesTest, NineFifthOfTrumpsCashesTheAceKingOppositePartnersSmallDoubleton) {
    // Declarer's A-K-J-10-9 of trumps opposite the queen third, trumps safe: the top spade from
    // A-K-5 opposite partner's small doubleton ends the rule set at the closing rules; opposite
    // partner's Q-2 it does not.
    struct Row {
        const char* what;
        std::string_view northSpades, eastSpades;
        bool cashesSpade;
    };
    const Row rows[] = {
        {"partner's small doubleton", "42", "QJ9", true},
        {"partner's queen doubleton", "Q2", "J94", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.lastTrickWinner = {kAce, kHearts, 0, kWest};
        g.trumpSafetyFlag = 1;
        trumps("AKJT9", "Q32", "", "876", "54");
        quietSideSuits();
        setHolding(kSouth, kSpades, "AK5");
        setHolding(kNorth, kSpades, row.northSpades);
        setHolding(kEast, kSpades, row.eastSpades);
        southUnderEvaluation();
        Flag decided = 0;
        const LeadRulesEnd end = runStage(decided);
        EXPECT_EQ(end == LeadRulesEnd::StepT && decided == 1 && g.chosenSuit == kSpades &&
                      g.chosenCardIndex == 1,
                  row.cashesSpade);
    }
}

TEST_F(SlamTrumpRulesTest, OneTrumpOutTheSeatLeadsLowInALongSuitWhoseTopCardsAreOurs) {
    // Four hearts, one trump out under declarer's A-K-Q: South's A-K-Q-x-x of clubs opposite
    // North's J-10-9, nothing played there, is led from the low card and remembered. With
    // the club nine out the suit is not solid to the nine and the rule does not apply.
    struct Row {
        const char* what;
        std::string_view northClubs, eastClubs;
        bool leadsLowClub;
    };
    const Row rows[] = {
        {"clubs solid to the nine", "JT9", "87", true},
        {"the club nine out", "JT8", "97", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.lastTrickWinner = {kAce, kHearts, 0, kSouth};
        trumps("AKQ", "32", "JT98764", "5", "");
        quietSideSuits();
        setHolding(kSouth, kClubs, "AKQ32");
        setHolding(kNorth, kClubs, row.northClubs);
        setHolding(kEast, kClubs, row.eastClubs);
        Flag decided = 0;
        const LeadRulesEnd end = runStage(decided);
        EXPECT_EQ(end == LeadRulesEnd::StepX && decided == 1 && g.chosenSuit == kClubs &&
                      g.chosenCardIndex == 5 && g.chosenSuitMemo == kClubs,
                  row.leadsLowClub);
    }
}

TEST_F(SlamTrumpRulesTest, EarlyWithTwoAcesTheAceTenSuitOppositePartnersJackThirdAfterTheirLastBid) {
    // Four hearts after two tricks, nine trumps safe, four trumps gone and partner out of
    // them: with two aces in hand and the right-hand opponent the last to bid, South plays
    // the ten of A-10-x opposite North's J-9-x in spades, planned for North. After the
    // left-hand opponent's bid the rule does not apply.
    struct Row {
        const char* what;
        const char* theirBid;
        bool playsTen;
    };
    const Row rows[] = {
        {"their bid on the right", "2dE", true},
        {"their bid on the left", "2dW", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.tricksPlayed = 2;
        g.planTrickTarget = 9;
        g.trumpSafetyFlag = 1;
        g.bidderSeat = kSouth;
        setCall(g.ewLastBid, row.theirBid);
        g.lastTrickWinner = {kJack, kDiamonds, 0, kSouth};
        trumps("AKQ65", "8", "JT92", "74", "3");
        setHolding(kSouth, kSpades, "AT5");
        setHolding(kNorth, kSpades, "J92");
        setHolding(kEast, kSpades, "KQ");
        setHolding(kSouth, kDiamonds, "J3");
        setHolding(kSouth, kClubs, "K42");
        setHolding(kNorth, kClubs, "Q53");
        southUnderEvaluation();
        Flag decided = 0;
        const LeadRulesEnd end = runStage(decided);
        EXPECT_EQ(end == LeadRulesEnd::StepX && decided == 1 && g.chosenSuit == kSpades &&
                      g.chosenCardIndex == 2 && g.planSuit == kSpades && g.planSeat == kNorth,
                  row.playsTen);
    }
}

TEST_F(SlamTrumpRulesTest, PartScoreTheLeftHandOpponentsSuitLedLowTowardsPartnersAceKing) {
    // Three hearts on eight safe trumps, South void in diamonds with the club master: the
    // spades West bid, North's A-K-x-x opposite South's three small and the queen out, are
    // led from the low card towards the king and planned from South. After East's spade bid,
    // or when West's last bid was diamonds with no spade call of West's before (East's spade
    // overcall does not count), the rule does not apply; West's earlier spade overcall counts.
    struct Row {
        const char* what;
        const char* theirLast;
        const char* theirFirst;
        bool leadsLowSpade;
    };
    const Row rows[] = {
        {"West's spades", "2sW", "   ", true},
        {"West's spade overcall, then diamonds", "3dW", "1sW", true},
        {"East's spades", "2sE", "   ", false},
        {"West's diamonds only", "3dW", "1dW", false},
        {"East's spade overcall, then West's diamonds", "3dW", "1sE", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kSouth, kHearts, '3');
        markStarted(kHearts);
        g.trumpSafetyFlag = 1;
        g.playMemoSuitC = 2;
        g.planSuitCount = kNoSuit;
        g.bidderSeat = kSouth;
        setCall(g.ewLastBid, row.theirLast);
        setCall(g.ewSavedCallA, row.theirFirst);
        g.lastTrickWinner = {kAce, kHearts, 0, kSouth};
        trumps("AKQ", "32", "JT9876", "5", "4");
        setHolding(kSouth, kSpades, "642");
        setHolding(kNorth, kSpades, "AK53");
        setHolding(kEast, kSpades, "QJ");
        setHolding(kWest, kSpades, "T987");
        setHolding(kSouth, kClubs, "AKQ75");
        setHolding(kNorth, kClubs, "J42");
        setHolding(kNorth, kDiamonds, "J84");
        southUnderEvaluation();
        combinedLengths(7, 5, 8, 3);
        Flag decided = 0;
        const LeadRulesEnd end = runStage(decided);
        EXPECT_EQ(end == LeadRulesEnd::StepX && decided == 1 && g.chosenSuit == kSpades &&
                      g.chosenCardIndex == 3 && g.planSuit == kSpades && g.planSeat == kSouth,
                  row.leadsLowSpade);
    }
}

}  // namespace
