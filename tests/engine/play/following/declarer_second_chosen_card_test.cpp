// The declaring side's second hand with a card already chosen: the rules that play the chosen
// card, the ten from king-jack-ten in notrump, the ace doubleton over partner's low cards, and
// the low ruff when partner has no trump (through the whole rule set).
#include <string>

#include "engine/core/global.h"
#include "engine/play/east_west/play_context.h"
#include "engine/play/following/declarer_second_chosen_card.h"
#include "engine/play/following/declarer_second_hand.h"
#include "tests/engine/play/following/declarer_second_position.h"

namespace {

// East declares; South leads and dummy West plays second.
// West A-4 of hearts over the nine, East 8-7-3-2.
constexpr std::string_view kAceDoubleton = "N:- AKQJ2.8732.A2.K2 T.KQJT9.QJT.QJT9 9876.A4.K543.A43";
// West K-J-T of spades over the four, East 7-6; notrump.
constexpr std::string_view kKingJackTen = "N:- 76.AKQ2.AKQ2.432 AQ9854.JT9.JT.T9 KJT.543.543.AKQJ";
// West A-K-4 of hearts under the jack led, East 8-5-2.
constexpr std::string_view kAceKingThird = "N:- AKQJ2.852.A32.K2 T.QJT9.QJT.QJT98 9876.AK4.K54.A43";

class DeclarerSecondChosenCardTest : public DeclarerSecondTest {};

TEST_F(DeclarerSecondChosenCardTest, CardsThatFollowSuit) {
    const struct {
        const char* name;
        std::string_view deal;
        Suit trumps;
        std::string_view lead;
        bool chosen;  // the driver has chosen a card (ewCardChosenFlag)
        int margin;   // planTrickMargin
        bool decided;
        const char* card;  // the card at the cursor when decided
    } cases[] = {
        {"the ace doubleton over partner's low cards", kAceDoubleton, kSpades, "H9", false, 0, true,
         "HA"},
        {"the ace doubleton also with a chosen card", kAceDoubleton, kSpades, "H9", true, 0, true,
         "HA"},
        {"notrump, king-jack-ten: the ten", kKingJackTen, kNoSuit, "S4", true, 1, true, "ST"},
        {"king-jack-ten without a trick to spare: no rule", kKingJackTen, kNoSuit, "S4", true, 0,
         false, ""},
        {"king-jack-ten without a chosen card: no rule", kKingJackTen, kNoSuit, "S4", false, 1,
         false, ""},
        {"the jack led to ace-king third: the chosen king", kAceKingThird, kSpades, "HJ", true, 0,
         true, "HK"},
        {"ace-king third without a chosen card: no rule", kAceKingThird, kSpades, "HJ", false, 0,
         false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lead(c.deal, kEast, c.trumps, c.trumps == kNoSuit ? '3' : '4', {}, c.lead);
        const SecondHand h = entryTerms();
        g.ewCardChosenFlag = c.chosen ? 1 : 0;
        g.planTrickMargin = c.margin;
        PlayContext ctx;
        EXPECT_EQ(declarerSecondChosenCardRules(ctx, h), c.decided);
        EXPECT_EQ(ctx.decided != 0, c.decided);
        if (c.decided) {
            EXPECT_EQ(cursorCardName(), c.card);
            EXPECT_TRUE(cursorCardIsLegal());
        } else {
            EXPECT_EQ(g.curSuit, h.suit);
        }
    }
}

// 4S by East with East void in spades and diamonds: South's diamond finds dummy West void too,
// and the whole rule set ruffs with West's lowest trump.
TEST_F(DeclarerSecondChosenCardTest, BothVoidAndPartnerTrumplessRuffsLow) {
    lead("N:- .AKQJT..AKQJT987 AKQ.432.AKQJT9.2 9632.98765..6543", kEast, kSpades, '4', {}, "DA");
    PlayContext ctx;
    eastWestDeclarerSecondHandRules(ctx);
    EXPECT_EQ(ctx.decided, 1);
    EXPECT_EQ(cursorCardName(), "S2");
    EXPECT_TRUE(cursorCardIsLegal());
}

}  // namespace
