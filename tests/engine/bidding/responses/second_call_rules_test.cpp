// South's second call through the stage dispatch when the special rules or the answers to
// partner's high-level suit bid decide it: partner's slam bids, partner's pre-empts, and the
// splinter raises with the switch on and off. Hands in PBN (spades.hearts.diamonds.clubs).
#include "engine/bidding/responses/second_call_suit_rules.h"
#include "engine/bidding/responses/special_second_call_rules.h"

#include <vector>

#include "tests/engine/bidding/responses/response_fixture.h"

namespace {

TEST_F(ResponseTest, PartnersSlamBidsAreRaisedOnlyWithTheTrumpKing) {
    struct Case {
        const char* name;
        const char* hand;
        const char* opening;
        const char* auction;
    };
    const std::vector<Case> cases = {
        // Partner's grand slam always gets a pass, even with the trump king.
        {"grand slam: pass", "K32.5432.5432.32", "7s", "7s P P"},
        // Partner's small slam: the grand with the king heading the trumps.
        {"small slam with the king", "K32.5432.5432.32", "6s", "6s P 7s"},
        {"small slam without it", "Q32.5432.5432.32", "6s", "6s P P"},
        // Five of a major asks for the trump king second: the grand with it.
        {"five of a major, king second", "AK2.5432.5432.32", "5s", "5s P 7s"},
        {"five of a major, no king", "A32.5432.5432.32", "5s", "5s P P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(respond(c.hand, kNorth, {c.opening, "P"}, {}), c.auction);
    }
}

TEST_F(ResponseTest, AnswersToPartnersPreempt) {
    struct Case {
        const char* name;
        const char* hand;
        const char* opening;
        const char* auction;
    };
    const std::vector<Case> cases = {
        // A six-card spade suit headed by the ace, king, queen and jack and thirteen points
        // opposite partner's 3D: four spades before any raise.
        {"solid major: game", "AKQJ32.K2.32.432", "3d", "3d P 4s"},
        // Twenty-five points, three aces, balanced, partner's hearts headed by the lone queen:
        // the grand slam force, never Blackwood.
        {"grand slam force", "AKQ2.Q32.AK2.AK2", "3h", "3h P 5t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(respond(c.hand, kNorth, {c.opening, "P"}, {}), c.auction);
        EXPECT_EQ(g.auctionHistory.size(), 3U);
    }
    EXPECT_EQ(g.grandSlamForceLetter(), 'S');
}

TEST_F(ResponseTest, EveryAnswerToAHighLevelBidIsOneLegalCall) {
    // Whatever the hand, South's answer to partner's three- to five-level bid is one legal
    // call with no logic error, whether the opponents pass or compete.
    const std::vector<const char*> hands = {
        "AKQJ.AKQ.AK2.A32", "5432.5432.432.32", "AKQJT98.2.32.432", ".AKJ32.KQJ32.432",
        "K2.Q2.J5432.Q432", "AQ32.KJ32.2.KQ32", "A.K.AQJ5432.5432"};
    for (const char* hand : hands) {
        for (const char* opening : {"3c", "3h", "4s", "4d", "5c"}) {
            for (const char* overcall : {"P", "X", "5h"}) {
                SCOPED_TRACE(std::string(hand) + " over " + opening + " " + overcall);
                const std::string auction = respond(hand, kNorth, {opening, overcall}, {});
                EXPECT_EQ(g.auctionHistory.size(), 3U) << auction;
                EXPECT_EQ(g.logicErrorFlag, 0);
                EXPECT_TRUE(callIsLegal({g.auctionHistory.begin(), g.auctionHistory.end() - 1},
                                        g.auctionHistory.back()));
            }
        }
    }
}

TEST_F(ResponseTest, SplinterRaiseOfPartnersMajorWithTheSwitch) {
    // Four spades, a low singleton heart and twelve points opposite 1S, unopposed: the
    // splinter jumps to four hearts and is alerted; without splinters it is never 4H.
    Switches splinters;
    splinters.splinters = true;
    const char* hand = "K432.2.AQ432.K32";
    EXPECT_EQ(respond(hand, kNorth, {"1s", "P"}, splinters), "1s P 4h");
    EXPECT_EQ(g.callAlertFlags[kAlertSplinterBid], 1);
    EXPECT_NE(respond(hand, kNorth, {"1s", "P"}, {}), "1s P 4h");
    EXPECT_EQ(g.callAlertFlags[kAlertSplinterBid], 0);
}

}  // namespace
