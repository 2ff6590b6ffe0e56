// South's second call after partner's action: the answer to partner's 2NT over their 1NT, and
// the other major after their minor, which replaces a call chosen earlier. Hands in PBN
// (spades.hearts.diamonds.clubs).
#include <vector>

#include "engine/bidding/responses/second_call_late_groups.h"
#include "engine/core/auction_records.h"
#include "tests/engine/bidding/responses/second_call_late_fixture.h"

namespace {

using Resume = SecondCallResume;

TEST_F(LateGroupTest, AnswerToPartnersTwoNotrumpOverTheirNotrump) {
    // (1NT) P (P) 2NT (P), partner holding the competitive mark: a six-card major goes to
    // game, a flat six-count bids notrump, four points pass.
    struct Case {
        const char* name;
        const char* hand;
        const char* choice;
    };
    const std::vector<Case> cases = {
        {"six spades: game", "KQJ532.32.32.432", "4s"},
        {"flat six: notrump", "432.K32.Q432.J32", "1t"},
        {"four points: no bid", "432.K32.J432.432", "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auction(c.hand, kEast, {"1t", "P", "P", "2t", "P"});
        g.auctionCharC = 'N';
        SecondCallContext ctx = enter();
        EXPECT_EQ(markedSeatAdvanceRules(ctx), Resume::AfterOurRedouble);
        EXPECT_EQ(choice(ctx), c.choice);
        EXPECT_EQ(g.bidDecidedFlag, 1);
    }
}

TEST_F(LateGroupTest, BrozelThreeSuiterAdvancedByTheDefence) {
    // (1NT) P (P) 3C (P): partner's Brozel three-suiter, short in clubs, carrying our seat
    // mark. The defence's own rules make the call: a four-card or longer suit of ours other
    // than clubs is bid at once.
    struct Case {
        const char* name;
        const char* hand;
        const char* calls;
    };
    const std::vector<Case> cases = {
        {"five spades", "K5432.Q32.J43.32", "3s"},
        {"five hearts", "Q32.K5432.J43.32", "3h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auction(c.hand, kEast, {"1t", "P", "P", "3c", "P"});
        g.nsBrozel = 1;
        g.sideSeatLetterMark[1] = 'N';
        SecondCallContext ctx = enter();
        EXPECT_EQ(markedSeatAdvanceRules(ctx), Resume::CallMade);
        EXPECT_EQ(southsCalls(), c.calls);
    }
}

TEST_F(LateGroupTest, TwoPassedHandsStayOutOverTheirThreeLevelBid) {
    // P P P (1H) X (2H) P (3H) P (P): partner's balancing double carries the seat mark and our
    // side's last call is partner's pass. Two passed hands with fewer than ten combined points
    // stay out: no bid. With ten or more the rule leaves the call open.
    struct Case {
        const char* name;
        const char* hand;
        const char* choice;
    };
    const std::vector<Case> cases = {
        {"a bust: no bid", "432.432.5432.432", "P"},
        {"eleven points: still open", "K32.Q32.K432.K32", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auction(c.hand, kNorth, {"P", "P", "P", "1h", "X", "2h", "P", "3h", "P", "P"});
        g.sideSeatLetterMark[1] = 'N';
        SecondCallContext ctx = enter();
        EXPECT_EQ(ctx.ourCallLevel, kNoLevel);
        EXPECT_EQ(markedSeatAdvanceRules(ctx), Resume::AfterOurRedouble);
        EXPECT_EQ(choice(ctx), c.choice);
    }
}

TEST_F(LateGroupTest, PartnersFourDiamondsOverTheirThreeNotrump) {
    // (3NT) 4D (P), at the Advanced level. With our weak twos partner's unmarked 4D is the
    // artificial one that shows spades: the competitive notrump rules bid 4S, short in spades
    // too. Without weak twos, or with partner's seat marked, it is his own suit: the rules
    // are not entered for it unmarked, and marked they pass it short in spades.
    struct Case {
        const char* name;
        const char* hand;
        Flag weakTwos;
        bool partnerMarked;
        Resume resume;
        const char* calls;
    };
    const std::vector<Case> cases = {
        {"weak twos, two spades: four spades", "32.65432.32.5432", 1, false, Resume::CallMade,
         "4s"},
        {"no weak twos, three spades: not entered", "Q32.5432.32.5432", 0, false,
         Resume::AfterOurRedouble, ""},
        {"weak twos, partner marked, two spades: pass", "32.65432.32.5432", 1, true,
         Resume::CallMade, "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auction(c.hand, kWest, {"3t", "4d", "P"});
        g.levelAdvanced = 1;
        g.nsTwoWeakBid = c.weakTwos;
        if (c.partnerMarked) g.sideSeatLetterMark[1] = 'N';
        SecondCallContext ctx = enter();
        EXPECT_EQ(markedSeatAdvanceRules(ctx), c.resume);
        EXPECT_EQ(southsCalls(), c.calls);
    }
}

TEST_F(LateGroupTest, OtherMajorAfterTheirMinorReplacesTheEarlierChoice) {
    // 1S (P) P (2C) P (P): partner carries the seat mark and South holds long hearts. With the
    // competitive mark auctionCharB set, a call chosen before becomes no bid and our highest
    // suit is forgotten; without it the earlier choice stands.
    struct Case {
        const char* name;
        char markB;
        const char* choice;
    };
    const std::vector<Case> cases = {
        {"mark set: no bid", 'N', "P"},
        {"no mark: the choice stands", ' ', "2h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auction("32.KQJ532.432.32", kNorth, {"1s", "P", "P", "2c", "P", "P"});
        g.sideSeatLetterMark[1] = 'N';
        g.auctionCharB = c.markB;
        actAs(kSouth);
        raiseOurHighestSuitBid(kSpadeLetter);
        SecondCallContext ctx = enter();
        ctx.choose('2', kHeartLetter);
        markedSeatAdvanceRules(ctx);
        EXPECT_EQ(choice(ctx), c.choice);
        EXPECT_EQ(ourHighestSuitBid(), c.markB == 'N' ? kNoStrain : kSpadeLetter);
    }
}

}  // namespace
