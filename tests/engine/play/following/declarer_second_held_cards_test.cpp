// The declaring side's second hand on hand-made holdings in one suit: East declares, South leads
// a heart and dummy West plays second. Each row names the rule group, the holdings and the state
// the rule reads, and the card at the cursor when a rule ends the group ("" when none does;
// "*" when the general choice in the suit led decides).
#include <string>

#include "engine/core/global.h"
#include "engine/play/east_west/play_context.h"
#include "engine/play/following/declarer_second_chosen_card.h"
#include "engine/play/following/declarer_second_ruffs.h"
#include "engine/play/support/play_cursor.h"
#include "tests/engine/play/following/declarer_second_position.h"
#include "tests/support/holdings.h"
#include "tests/support/partnership_position.h"

namespace {

constexpr Rank kFour = 3;

enum class Group { ChosenCard, Ruffs };

class DeclarerSecondHeldCardsTest : public RecordTest {};

TEST_F(DeclarerSecondHeldCardsTest, OneSuitPositions) {
    const struct {
        const char* name;
        Group group;
        Suit trumps;
        char level;
        const char* west;
        const char* east;
        Rank led;
        bool chosen;        // ewCardChosenFlag
        int margin;         // planTrickMargin
        int defenceTricks;  // tricks the defenders have won
        bool basic;         // Basic level
        const char* card;
    } cases[] = {
        // Partner's lone card just below the seat's top card.
        {"partner's singleton queen under king third", Group::ChosenCard, kNoSuit, '3',
         "-.K32.-.-", "-.Q.-.-", kFour, true, 0, 0, false, "H2"},
        {"partner's singleton queen, no chosen card", Group::ChosenCard, kNoSuit, '3', "-.K32.-.-",
         "-.Q.-.-", kFour, false, 0, 0, false, ""},
        {"partner's singleton jack is not touching", Group::ChosenCard, kNoSuit, '3', "-.K32.-.-",
         "-.J.-.-", kFour, true, 0, 0, false, ""},
        // King doubleton beside partner's low card.
        {"king doubleton with a chosen card: the general choice", Group::ChosenCard, kNoSuit, '3',
         "-.K3.-.-", "-.J.-.-", kFour, true, 0, 0, false, "*"},
        {"king doubleton without a chosen card", Group::ChosenCard, kNoSuit, '3', "-.K3.-.-",
         "-.J.-.-", kFour, false, 0, 0, false, ""},
        // Notrump slam, one more loser sets it.
        {"6NT, a trick lost already: the top card", Group::ChosenCard, kNoSuit, '6', "-.Q32.-.-",
         "-.5.-.-", kFour, true, 0, 1, false, "HQ"},
        {"6NT, no trick lost yet", Group::ChosenCard, kNoSuit, '6', "-.Q32.-.-", "-.5.-.-", kFour,
         true, 0, 0, false, ""},
        {"5NT is no slam", Group::ChosenCard, kNoSuit, '5', "-.Q32.-.-", "-.5.-.-", kFour, true, 0,
         2, false, ""},
        // The ace in a trump contract beside partner's short holding, early.
        {"4S, ace third, partner's singleton, no trick to spare: the general choice",
         Group::ChosenCard, kSpades, '4', "2.A32.-.-", "3.5.-.-", kFour, false, 0, 0, false, "*"},
        {"4S, ace third, a trick to spare", Group::ChosenCard, kSpades, '4', "2.A32.-.-",
         "3.5.-.-", kFour, false, 1, 0, false, ""},
        {"4S, ace third, partner's doubleton", Group::ChosenCard, kSpades, '4', "2.A32.-.-",
         "3.54.-.-", kFour, false, 0, 0, false, ""},
        // A low card led, the seat's short ten or better over partner's low cards.
        {"the ten doubleton over partner's nine", Group::Ruffs, kNoSuit, '3', "-.T3.-.-",
         "-.954.-.-", kFour, false, 0, 0, false, "HT"},
        {"the ten doubleton at the Basic level", Group::Ruffs, kNoSuit, '3', "-.T3.-.-",
         "-.954.-.-", kFour, false, 0, 0, true, ""},
        {"the ten doubleton over the eight led", Group::Ruffs, kNoSuit, '3', "-.T3.-.-",
         "-.954.-.-", kEight, false, 0, 0, false, ""},
        {"the seven led is still low", Group::Ruffs, kNoSuit, '3', "-.T3.-.-", "-.954.-.-", kSeven,
         false, 0, 0, false, "HT"},
        // An honour led, the seat's three cards nine or better over partner's low cards.
        {"king-ten-nine over the jack led: cover", Group::Ruffs, kNoSuit, '3', "-.KT9.-.-",
         "-.54.-.-", kJack, false, 0, 0, false, "HK"},
        {"king-ten-eight: the third card too low", Group::Ruffs, kNoSuit, '3', "-.KT8.-.-",
         "-.54.-.-", kJack, false, 0, 0, false, ""},
        {"king-queen-nine over the ten led", Group::Ruffs, kNoSuit, '3', "-.KQ9.-.-", "-.54.-.-",
         kTen, false, 0, 0, false, ""},
        {"king-ten-nine beside partner's queen", Group::Ruffs, kNoSuit, '3', "-.KT9.-.-",
         "-.Q4.-.-", kJack, false, 0, 0, false, ""},
        // The queen second with the ace out, partner long and low.
        {"king-queen third beside partner's jack third: the queen", Group::Ruffs, kNoSuit, '3',
         "-.KQ3.-.-", "-.J54.-.-", kFour, false, 0, 0, false, "HQ"},
        {"king-queen third beside partner's ten third: the queen", Group::Ruffs, kNoSuit, '3', "-.KQ3.-.-",
         "-.T54.-.-", kFour, false, 0, 0, false, "HQ"},
        {"king-queen fourth is too long", Group::Ruffs, kNoSuit, '3', "-.KQ32.-.-", "-.J54.-.-",
         kFour, false, 0, 0, false, ""},
        // A short winner over the card led, partner long with an honour.
        {"the ten doubleton beside partner's queen third", Group::Ruffs, kNoSuit, '3', "-.T3.-.-",
         "-.Q54.-.-", kEight, false, 0, 0, false, "HT"},
        {"the jack doubleton beside partner's nine third", Group::Ruffs, kNoSuit, '3', "-.J3.-.-",
         "-.954.-.-", kEight, false, 0, 0, false, ""},
        {"the jack third is not short", Group::Ruffs, kNoSuit, '3', "-.J32.-.-", "-.Q54.-.-", kEight,
         false, 0, 0, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        setPlayContract(kEast, c.trumps);
        g.callLevel = c.level;
        holdHand(kWest, c.west);
        holdHand(kEast, c.east);
        askFor(kWest);
        g.levelBasic = c.basic ? 1 : 0;
        g.levelIntermediate = c.basic ? 0 : 1;
        g.ewCardChosenFlag = c.chosen ? 1 : 0;
        g.planTrickMargin = c.margin;
        g.nsTricksWon = c.defenceTricks;
        const TheDeckRec led{c.led, kHearts, 0, kSouth};
        g.currentTrick[1] = led;
        g.trickWinningCard = led;
        g.curSuit = kHearts;
        g.workHandSeat = kWest;
        loadHandForEvaluation();
        SecondHand h;
        h.partner = kEast;
        h.trumps = c.trumps;
        h.suit = kHearts;
        setActingSeatToPartner();
        PlayContext ctx;
        const bool ended = c.group == Group::ChosenCard ? declarerSecondChosenCardRules(ctx, h)
                                                        : declarerSecondRuffRules(ctx, h);
        const std::string card = c.card;
        EXPECT_EQ(ended, !card.empty());
        if (card.empty()) {
            EXPECT_EQ(ctx.decided, 0);
        } else if (card != "*") {
            EXPECT_EQ(ctx.decided, 1);
            EXPECT_EQ(cursorCardName(), card);
        }
    }
}

}  // namespace
