#include <gtest/gtest.h>

#include <string>

#include "engine/bidding/fifth_call/jacoby_raise_follow_up_rules.h"
#include "engine/core/seat_order.h"
#include "tests/engine/bidding/fifth_call/fifth_call_early_fixture.h"

namespace {

class JacobyRaiseFollowUpTest : public FifthCallEarlyTest {
protected:
    // The choice as the level and strain ("6h", "4t"), "pass", or "none".
    std::string choose() {
        Flag decided = 0;
        Flag pass = 0;
        char strain = kNoStrain;
        jacobyRaiseFollowUpRules(decided, pass, strain);
        if (decided) return std::string{g.newBidLevel, strain};
        return pass ? "pass" : "none";
    }
    // We opened 1H, partner raised with 2NT; the rest of the auction as given.
    void auction(const char* hand, std::int32_t combined, const char* lastCall,
                 const char* savedD) {
        southHolds(hand, combined);
        g.nsJacoby2NT = 1;
        ourCalls("2tN", "1hS", lastCall, savedD, 'h');
        currentBid(lastCall);
        showAllControls();
    }
    // Every first-round control counts as shown.
    void showAllControls() {
        for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
            g.firstRoundControls[suitIndexSHDC(suit)] = 0;
        }
    }
};

// The two aces and partner's cue-bid suit point to the suit where his king is wanted; only an
// exact doubleton there counts, and only once his suit's control is shown.
TEST_F(JacobyRaiseFollowUpTest, DoubletonForKingAsk) {
    struct Row {
        const char* hand;
        const char* lastCall;
        Flag diamondControlOpen;
        std::int32_t expected;
    };
    const Row rows[] = {
        {"A32.A5432.432.32", "4dN", 0, kClubs},     // aces S, H, cue in diamonds: clubs
        {"A3.A5432.432.432", "4dN", 0, 0},          // three clubs
        {"A32.A5432.432.32", "4dN", 1, 0},          // diamonds not yet shown
        {"K32.A5432.432.32", "4dN", 0, 0},          // one ace
        {"A32.A5432.32.432", "4cN", 0, kDiamonds},  // cue in clubs: diamonds
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        southHolds(row.hand);
        setCall(g.nsLastCall, row.lastCall);
        showAllControls();
        g.firstRoundControls[suitIndexSHDC(kDiamonds)] = row.diamondControlOpen;
        EXPECT_EQ(doubletonForKingAsk(), row.expected);
    }
}

// With a cue bid made and partner's king filling our doubleton we bid six of our major; a
// doubleton headed lower signs off. Without one: slam values ask for aces, partner's Gerber
// and Blackwood asks on record are answered, his return to our major at three is repeated, his
// new suit below our game is taken back to our major, his game (or a suit above it) is passed
// and his notrump left to the caller.
TEST_F(JacobyRaiseFollowUpTest, CueBidsAsksRepliesAndSignOffs) {
    struct Row {
        const char* label;
        const char* hand;
        std::int32_t combined;
        Flag cueBidMade;
        const char* lastCall;
        const char* savedD;
        const char* expected;
        char blackwoodAsker = 'N';     // the seat on record as the 4NT asker
        char gerberAsker = kNoStrain;  // the seat on record as the 4C asker
    };
    const Row rows[] = {
        {"king fills the doubleton", "A32.AK432.432.K2", 18, 1, "4dN", "3cS", "6h"},
        {"queen-high doubleton", "A32.AK432.432.Q2", 18, 1, "4dN", "3cS", "1h"},
        {"cue bid with an ace", "A32.AK432.K32.K2", 16, 0, "3hN", "3cS", "1s"},
        {"ace ask", "A32.AK432.K32.K2", 20, 0, "3hN", "3hS", "4t"},
        // B3: partner's 4C on record as his ace ask, as the Gerber asker's or as the user's 4C
        // noted as the Blackwood asker's, gets the step answer; with no asker on record it is
        // his cue bid, not an ask: no step answer, and (C4) not passed below our game in the
        // Jacoby force: our hearts at the cheapest level.
        {"Gerber reply, one ace", "K32.AQ432.K32.32", 14, 0, "4cN", "3dS", "4h"},
        {"Gerber reply, his Gerber ask on record", "K32.AQ432.K32.32", 14, 0, "4cN", "3dS", "4h",
         kNoStrain, 'N'},
        {"4C, no asker on record", "K32.AQ432.K32.32", 14, 0, "4cN", "3dS", "1h", kNoStrain},
        // C4: his new suit below our game, no rule chose: our major, not a pass.
        {"his 4D below our game", "K32.KQ432.K32.32", 12, 0, "4dN", "3cS", "1h"},
        {"his 3S below our game", "K32.KQ432.K32.32", 12, 0, "3sN", "3cS", "1h"},
        {"his 4S above our game", "K32.KQ432.K32.32", 12, 0, "4sN", "3cS", "pass"},
        {"Blackwood reply, two aces", "A32.AQ432.K32.32", 14, 0, "4tN", "3cS", "5h"},
        // C1: partner's 4NT not on record as his ace ask gets no step answer.
        {"4NT, no asker on record", "A32.AQ432.K32.32", 14, 0, "4tN", "3cS", "none", kNoStrain},
        {"our major again at three", "K32.KQ432.K32.32", 12, 0, "3hN", "3cS", "1h"},
        {"partner's game", "K32.KQ432.K32.32", 12, 0, "4hN", "3cS", "pass"},
        {"partner's notrump", "K32.KQ432.K32.32", 12, 0, "3tN", "3cS", "none"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        auction(row.hand, row.combined, row.lastCall, row.savedD);
        g.nsCueBidMade = row.cueBidMade;
        g.nsBlackwood = 1;
        g.nsGerber = 1;
        g.auctionLetterPair[1] = row.gerberAsker;
        g.auctionLetterPair[2] = row.blackwoodAsker;
        EXPECT_EQ(choose(), row.expected);
    }
}

}  // namespace
