// The later calls of the side that defended against their 1NT: South's third, fourth and fifth
// choices from the auction records (PBN, S.H.D.C; a call record is level, strain, caller), and
// the sixth call's switch test.
#include <string>
#include <vector>

#include "engine/bidding/notrump_defence/defence_later_calls.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

enum class Defence { None, Landy, Ripstra, Becker, Astro, Brozel, Dont, Transfers, Cappelletti };

enum class Stage { Third, Fourth, Fifth };

struct LaterCase {
    std::string why;
    Defence defence;
    Stage stage;
    std::string hand;     // South's hand
    std::string ourBid;   // our side's last bid (B)
    std::string ourCall;  // our side's last call (Pl, Ps, Pm)
    std::string current;  // the current call
    std::string savedA;   // our side's saved call A
    int combined;         // combinedPoints
    bool theirWeakNotrump;
    bool ourBidFlag;
    // Expected: 'p' a pass, 'n' nothing set, else the strain chosen; the level left in
    // newBidLevel ('1' when the rule names none); the bid-decided mark.
    char strain;
    char level;
    bool bidDecided;
};

class DefenceLaterCallsTest : public AuctionTest {
protected:
    void setDefence(Defence d) {
        g.nsLandy = d == Defence::Landy;
        g.nsRpstra = d == Defence::Ripstra;
        g.nsBecker = d == Defence::Becker;
        g.nsAstro = d == Defence::Astro;
        g.nsBrozel = d == Defence::Brozel;
        g.nsDont = d == Defence::Dont;
        g.nsTransfOver = d == Defence::Transfers;
        g.nsCappelletti = d == Defence::Cappelletti;
    }

    void position(const LaterCase& c) {
        resetSharedGlobalForTests();
        setDefence(c.defence);
        g.ewNtRange12to14 = c.theirWeakNotrump ? 1 : 0;
        newBoard(kWest, "S:" + c.hand + " - - -");
        actAs(kSouth);
        loadBidderHighCardPoints();
        setCall(g.nsLastBid, c.ourBid);
        setCall(g.nsLastCall, c.ourCall);
        setCall(g.nsSavedCallA, c.savedA);
        setCurrentCall(c.current);
        g.combinedPoints = c.combined;
        g.nsBidRuleMark = c.ourBidFlag ? 1 : 0;
        g.newBidLevel = '1';
    }
};

TEST_F(DefenceLaterCallsTest, ChoicesByDefence) {
    const std::vector<LaterCase> cases = {
        // Third call. After our 2NT under Astro the defender passes.
        {"Astro after our 2NT", Defence::Astro, Stage::Third, "K32.AQ432.K32.32", "2tS", "3cN",
         "3cN", "", 12, false, false, 'p', '1', false},
        // Landy: partner's 3C asks for the better major.
        {"Landy 3C, hearts", Defence::Landy, Stage::Third, "K32.AQ432.K32.32", "2cS", "3cN",
         "3cN", "", 12, false, false, 'h', '1', true},
        // Ripstra: partner's six-card major after our minor and 16 points: decided without
        // the bid-decided mark.
        {"Ripstra raise", Defence::Ripstra, Stage::Third, "K32.AQ5432.K32.3", "2cS", "2hN", "2hN",
         "", 16, false, false, 'h', '1', false},
        // Becker: their weak notrump, our bid-rule mark and our blank bid, partner's 2NT: a
        // seven-card suit with the jack second.
        {"Becker seven-card suit", Defence::Becker, Stage::Third, "KJ65432.32.32.32", "  S",
         "2tN", "2tN", "", 8, true, true, 's', '1', true},
        // Becker: our minors, partner's own 2H and six hearts: game with 19 against their weak
        // notrump, the cheapest level against a strong one.
        {"Becker game, weak notrump", Defence::Becker, Stage::Third, "32.AQ5432.K32.32", "2cS",
         "2hN", "2hN", "", 19, true, false, 'h', '4', true},
        {"Becker, strong notrump", Defence::Becker, Stage::Third, "32.AQ5432.K32.32", "2cS",
         "2hN", "2hN", "", 19, false, false, 'h', '1', true},
        // Transfers: six cards in partner's own major with 19 against their weak notrump: game.
        {"transfers game", Defence::Transfers, Stage::Third, "32.KQ5432.K32.32", "2dS", "2hN",
         "2hN", "", 19, true, false, 'h', '4', true},
        // Transfers: the seven-card suit over partner's 2NT to our blank bid.
        {"transfers seven-card suit", Defence::Transfers, Stage::Third, "KJ65432.32.32.32",
         "  S", "2tN", "2tN", "", 8, true, true, 's', '1', true},
        // Brozel: partner's 2C relay to our blank bid, seven spades, a void and 16: the jump.
        {"Brozel seven-card suit with a void", Defence::Brozel, Stage::Third, "KJ65432.A32.K32.",
         "  S", "2cN", "2cN", "", 16, true, true, 's', '3', true},
        // Cappelletti: our 2D majors, partner's own 2H, a six-card suit and 22 points: game.
        {"Cappelletti game", Defence::Cappelletti, Stage::Third, "AKQ432.K32.K2.32", "2dS",
         "2hN", "2hN", "", 22, false, false, 'h', '4', true},
        // Astro with game reached: pass.
        {"Astro at game", Defence::Astro, Stage::Third, "K32.AQ432.K32.32", "2cS", "4hN", "4hN",
         "", 14, false, false, 'p', '1', false},
        // Brozel: after our one-suited double and partner's relay, six hearts and 16 HCP jump
        // to three.
        {"Brozel jump after the relay", Defence::Brozel, Stage::Third, "A2.AKJ432.KQ2.32",
         "1tD", "2cN", "2cN", "", 17, false, false, 'h', '3', true},
        // Cappelletti: our 2D majors, partner's 2NT: the longer minor.
        {"Cappelletti minor", Defence::Cappelletti, Stage::Third, "K432.Q432.32.K32", "2dS",
         "2tN", "2tN", "", 10, false, false, 'c', '1', true},
        // D.O.N.T.: partner's relay with clubs our longest suit: pass.
        {"D.O.N.T. relay in our suit", Defence::Dont, Stage::Third, "32.432.432.AK432", "1tD",
         "2cN", "2cN", "", 9, false, false, 'p', '1', false},
        {"no defence switch", Defence::None, Stage::Third, "32.432.432.AK432", "1tD", "2cN",
         "2cN", "", 9, false, false, 'n', '1', false},
        // Fourth call. Astro: short in partner's major, both minors good: notrump.
        {"Astro notrump", Defence::Astro, Stage::Fourth, "K32.32.QJ32.KQ32", "2cN", "2hS", "2hS",
         "", 12, false, false, 't', '1', true},
        // D.O.N.T.: after our double, four hearts and 18 points below the three level: game.
        {"D.O.N.T. raise to game", Defence::Dont, Stage::Fourth, "K32.AQ32.K32.Q32", "1tD", "2hN",
         "2hN", "", 18, false, false, 'h', '4', true},
        // Ripstra: partner's major over ours, four cards and 15 points: pass; otherwise
        // nothing.
        {"Ripstra pass", Defence::Ripstra, Stage::Fourth, "KQ32.AQ32.32.432", "2sS", "3hN", "3hN",
         "", 15, false, false, 'p', '1', false},
        {"Ripstra nothing", Defence::Ripstra, Stage::Fourth, "KQ32.AQ32.32.432", "2sS", "3hN",
         "3hN", "", 16, false, false, 'n', '1', false},
        // Fifth call. Astro: after our minor and partner's 2NT, six spades and six hearts:
        // spades.
        {"Astro six-six", Defence::Astro, Stage::Fifth, "AK5432.Q65432.2.", "2cS", "2tN", "2tN",
         "", 12, false, false, 's', '1', true},
        // D.O.N.T.: two hearts (our recorded suit) and two diamonds (partner's): hearts only
        // with as many honour points.
        {"D.O.N.T. back to our suit", Defence::Dont, Stage::Fifth, "8765.AK.32.65432", "2cS",
         "2dN", "2dN", "2hS", 10, false, false, 'h', '1', true},
        {"D.O.N.T. partner's suit better", Defence::Dont, Stage::Fifth, "8765.32.AK.65432", "2cS",
         "2dN", "2dN", "2hS", 10, false, false, 'p', '1', false},
        {"fifth call, no switch", Defence::None, Stage::Fifth, "8765.32.AK.65432", "2cS", "2dN",
         "2dN", "2hS", 10, false, false, 'p', '1', false},
    };
    for (const LaterCase& c : cases) {
        SCOPED_TRACE(c.why);
        position(c);
        Flag decided = 0;
        Flag pass = 0;
        char strain = 'n';
        switch (c.stage) {
            case Stage::Third:
                notrumpDefenceRebid(decided, pass, strain);
                break;
            case Stage::Fourth:
                notrumpDefenceContinuation(pass, strain);
                break;
            case Stage::Fifth:
                defenceFifthCallChoice(pass, strain);
                break;
        }
        EXPECT_EQ(pass != 0 ? 'p' : strain, c.strain);
        EXPECT_EQ(g.newBidLevel, c.level);
        EXPECT_EQ(g.bidDecidedFlag != 0, c.bidDecided);
        if (c.stage == Stage::Third) {
            EXPECT_EQ(decided != 0, c.strain != 'p' && c.strain != 'n');
        }
    }
}

TEST_F(DefenceLaterCallsTest, SixthCallLeavesTheDefenceToPass) {
    const std::vector<std::pair<Defence, bool>> cases = {
        {Defence::Cappelletti, true}, {Defence::Astro, true},  {Defence::Dont, true},
        {Defence::Brozel, true},      {Defence::Landy, false}, {Defence::Transfers, false},
    };
    for (const auto& [defence, passes] : cases) {
        resetSharedGlobalForTests();
        setDefence(defence);
        actAs(kSouth);
        Flag flag = 0;
        defenceSixthCallPass(flag);
        EXPECT_EQ(flag != 0, passes) << static_cast<int>(defence);
    }
}

}  // namespace
