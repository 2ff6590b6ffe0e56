// The placements that close the strong-two continuation rules: the long-suit and notrump
// rules after the slam tries, and the closing steps.
#include "engine/bidding/framework/strong_two_later_rules.h"

#include <cstdint>

#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strong_opening.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace strong_two_later {
// H.1 to H.15. Returns true when a rule acted.
bool Later::hRules() {
    const char e = t_.eStrain;
    const char a = t_.aStrain;
    const bool str = t_.strong;
    const char h = highest();
    const std::int32_t cp = g_.combinedPoints;
    // Letters compare in strain order here, so this is true when partner's strain sorts below
    // diamonds. H.2 then refuses to ask at all, and H.12 wants a third ace.
    const bool lowE = e < kDiamondLetter;  // F
    // The opponents' suit can't hurt when they have no recorded bid or when their last strain is
    // this hand's void. H.6 and H.7 need one of the two.
    const bool theirVoidOrNone = theirBidUnrecorded() || suitWithLength(0) == theirBidStrain();
    // H.1 Two voids and a ten-card suit: six.
    if (!str && t_.length >= 10 && !t_.game && longCard(3) == kQueen && hasTwoVoids() &&
        (t_.kings >= 2 || t_.aces >= 2)) {
        // A third card equal to the queen means the suit is headed by ace, king and queen, since
        // only two ranks stand above it. The same test recurs in steps 2 and 17.
        bid('6', t_.longLetter);
        return true;
    }
    // H.2 Four of partner's suit and aces: ask.
    if (!str && cp >= 24 && a != kNotrumpLetter && a != e && g_.callLevel <= '4' && t_.held >= 4 &&
        !lowE && t_.aces >= 2 && !t_.hasVoid) {
        raiseAndAsk(e);
        return true;
    }
    // H.3 A void and a new suit headed by the ace.
    const char newSuit = chooseNewSuitToBid();
    if (t_.noSuit && !str && !t_.shortSuit && !t_.game && t_.held <= 2 && tricks() >= 11 &&
        a != kNotrumpLetter && t_.hasVoid && a == e && cardOf(newSuit, 1) == kAce) {
        bid(newSuit);
        return true;
    }
    // H.4 A long suit with tricks: bid it.
    if (!str && !t_.shortSuit && !t_.game && tricks() >= 9) {
        // Tricks are suit length plus playing tricks, so a six-card suit with three playing tricks
        // makes 9 and qualifies. This takes such hands when they are neither strong nor
        // short-suited and stand below game. Later rules with the same needs therefore see them
        // only once t_.game is set.
        bid(t_.longLetter);
        return true;
    }
    // H.5 Our notrump, two singletons and aces: ask.
    if (suitNamed() && !t_.shortSuit && a == kNotrumpLetter && cp >= 19 &&
        hasTwoOrMoreSingletons() &&
        (t_.aces >= 2 ||
         (t_.aces == 1 && (holdsKingInOurHighestSuit() || holdsAgreedSuitQueen()))) &&
        !slamAskUnsafe()) {
        // A lone ace is enough only with the king or the queen of our agreed suit. The safety test
        // comes last, so it is consulted only for hands that otherwise qualify.
        ask();
        return true;
    }
    // H.6 Partner's 3NT, a void and 22: a new suit.
    if (str && t_.longest != kClubs && e == kNotrumpLetter && g_.callLevel == '3' && t_.hasVoid &&
        g_.bidderHcp >= 22 && theirVoidOrNone && newSuit != kNoStrain) {
        // Long clubs are excluded because H.7 handles them with a direct jump. The new suit goes
        // in at the pending level, and kNoStrain must be ruled out first since there would be
        // nothing to bid.
        bid(newSuit);
        return true;
    }
    // H.7 Partner's 3NT and long clubs: five clubs.
    if (t_.longest == kClubs && str && t_.noSuit && !t_.shortSuit && e == kNotrumpLetter &&
        g_.callLevel == '3' && g_.bidderHcp >= 22 && theirVoidOrNone && tricks() >= 11) {
        // Eleven tricks are what five clubs needs: a seven-card suit with four playing tricks just
        // reaches it.
        bid('5', t_.longLetter);
        return true;
    }
    // H.8 Three aces and no ace of our first suit: ask.
    if (suitNamed() && t_.length >= 5 && !str && cp >= 23 && t_.aces == 3 && a != kNotrumpLetter &&
        cardOf(a, 1) != kAce && !t_.hasVoid && g_.callLevel < '5') {
        // With exactly three aces and none on top of our first suit, the missing ace is the one in
        // that suit, which is what the ask is about.
        ask();
        return true;
    }
    // Shared by H.9 and H.10: two aces, or one ace with the king among the top two cards of the
    // longest suit.
    const bool aceOrKing = acesWithKing(t_.longest);
    // H.9 Partner's notrump and an eight-card major: ask with the switches suspended.
    if (!str && lettersBlank() && majorOrShared() && t_.noSuit && g_.callLevel == '3' &&
        t_.length >= 8 && e == kNotrumpLetter && longCard(3) >= kNine && aceOrKing) {
        // The switches must be suspended before the ask is chosen, because suspendAndAsk picks the
        // strain right afterwards.
        suspendAndAsk();
        return true;
    }
    // H.10 Their 2NT and our long major with a low singleton: ask.
    if (lettersBlank() && majorOrShared() && t_.noSuit && g_.callLevel == '3' && !t_.shortSuit &&
        tricks() >= 10 && e == kNotrumpLetter && aceOrKing &&
        theirLastBid(static_cast<std::int32_t>(kCallLevel)) == '2' &&
        theirLastBid(static_cast<std::int32_t>(kCallStrain)) == kNotrumpLetter &&
        g_.bidderHcp >= 22 && singletonNotBare()) {
        suspendAndAsk();
        return true;
    }
    // H.11 Both in notrump, balanced 23 with aces: ask.
    if (lettersBlank() && t_.noSuit && !t_.benjamin && e == kNotrumpLetter && g_.callLevel == '3' &&
        !str && a == kNotrumpLetter && g_.bidderHcp >= 23 && isBalanced() && t_.aces >= 2) {
        suspendAndAsk();
        return true;
    }
    // H.12 Four of partner's suit and 23: ask.
    if (t_.held >= 4 && g_.callLevel <= '4' && lettersBlank() && t_.noSuit && !t_.benjamin &&
        !str && a != e && g_.bidderHcp >= 23 && g_.bidderPoints >= 24 &&
        (t_.aces >= 3 || (t_.aces == 2 && !lowE)) && !t_.hasVoid) {
        // Two aces suffice unless partner's strain sorts below diamonds, where three are needed.
        // The raise comes before the ask so that the suit is already agreed when the ask is made.
        raiseAndAsk(e);
        return true;
    }
    // H.13 Six trumps, the aces and shortness: six.
    const bool heartsBenjamin =
        a == kHeartLetter && e == kHeartLetter && h == kHeartLetter && ourConvention("myBenjF");
    // Our first strain must normally differ from partner's; the one exception is hearts throughout
    // with myBenjF on. Three aces with a void control every suit, because the void has to be in
    // the suit of the missing ace.
    if (suitNamed() && t_.held >= 6 && g_.callLevel == '4' && h == g_.callStrain &&
        lettersBlank() && str && !t_.benjamin && (a != e || heartsBenjamin) && g_.bidderHcp >= 25 &&
        ((t_.aces == 4 && t_.hasSingleton) || (t_.aces == 3 && t_.hasVoid))) {
        bid('6', h);
        return true;
    }
    // H.14 Partner's two-level call and a six-card suit: a jump to four.
    if (partnersCall() && t_.noSuit && g_.callLevel == '2' &&
        (g_.bidderHcp == 22 || g_.bidderHcp == 23) && t_.length == 6 && t_.playingTricks == 4 &&
        !t_.benjamin && t_.held < 3 && str && !t_.game && e != kNotrumpLetter && !t_.cue) {
        // Six cards and four playing tricks add up to the ten tricks a four-level contract needs.
        // The jump is marked before the call is made.
        setOurJumpBid();
        bid('4', t_.longLetter);
        return true;
    }
    // H.15 Thirty points and the aces at game: six.
    if (partnersCall() && suitNamed() && (g_.callLevel == '4' || g_.callLevel == '5') && str &&
        t_.length >= 5 && g_.bidderHcp >= 30 && !t_.benjamin && e != kNotrumpLetter && t_.game &&
        !t_.cue && t_.aces == 4) {
        // Unlike H.13, this bids the hand's own long suit rather than our highest agreed one, and
        // it applies only once we already stand in game.
        setOurJumpBid();
        bid('6', t_.longLetter);
        return true;
    }
    return false;
}

// Step 6: a new suit when not OPEN. Returns true when it bid.
bool Later::stepSix(char newSuit) {
    const char a = t_.aStrain;
    const char d = t_.dStrain;
    const char e = t_.eStrain;
    // Nothing here applies after a recorded bid by the opponents, over notrump, or without a new
    // suit to offer. Later tests can therefore treat newSuit and the current strain as suits.
    if (!theirBidUnrecorded() || g_.callStrain == kNotrumpLetter || newSuit == kNoStrain)
        return false;
    const bool notrumpFree = d != kNotrumpLetter && a != kNotrumpLetter;
    // At the three level a suit that sorts below the current strain can only be bid one level
    // higher, so this case covers new suits that cost a level.
    if (t_.held <= 3 && notrumpFree && a != e && g_.callLevel == '3' && newSuit < g_.callStrain) {
        bid(newSuit);
        return true;
    }
    if (t_.held <= 1 && notrumpFree && a != e && g_.callLevel == '2') {
        // A long major is preferred to a new minor, but only when the hand is not short-suited.
        if (!t_.shortSuit && majorOrShared() && isMinorLetter(newSuit)) {
            bid(t_.longLetter);
        } else if (t_.shortSuit) {
            if (t_.hasVoid) {
                bid(newSuit);
            } else if (firstUnbidSuitStopped()) {
                // The level and the jump mark must be set before the notrump call below, which
                // uses the pending level. With 21 points and a minor as new suit the hand jumps to
                // 3NT; with 20 it bids notrump at the pending level.
                if (g_.callLevel == '2' && isMinorLetter(newSuit) && g_.bidderHcp >= 21) {
                    g_.newBidLevel = '3';
                    setJumpShift(kNotrumpLetter);
                }
                bid(kNotrumpLetter);
            } else {
                bid(newSuit);
            }
        } else {
            bid(newSuit);
        }
        return true;
    }
    // Two cases share one outcome: the same strain from both sides with a new suit that still fits
    // at the three level, or our diamonds followed by partner's diamonds or clubs.
    if ((a == e && t_.held < 2 && notrumpFree && g_.callLevel == '3' && newSuit > g_.callStrain) ||
        (d != kNotrumpLetter && t_.held <= 2 && a == kDiamondLetter &&
         (e == kDiamondLetter || e == kClubLetter) && g_.callLevel == '3')) {
        // Notrump needs the first unbid suit stopped and no void; otherwise the new suit is shown.
        if (t_.shortSuit && !t_.hasVoid && firstUnbidSuitStopped()) {
            bid(kNotrumpLetter);
        } else {
            bid(newSuit);
        }
        return true;
    }
    return false;
}

// Steps 1 to 26, after H.15.
void Later::closingSteps() {
    // The steps are tried in order and the first that acts returns, so their order is their
    // priority. Steps 3 and 6 may pass their outer tests and still find no bid, in which case the
    // cascade goes on.
    const char a = t_.aStrain;
    const char d = t_.dStrain;
    const char e = t_.eStrain;
    const bool str = t_.strong;
    const char h = highest();
    const std::int32_t cp = g_.combinedPoints;
    const bool unrecorded = theirBidUnrecorded();
    const bool lowE = e < kDiamondLetter;  // F
    // 1
    if (e != kNotrumpLetter && str) {
        // Notrump is tried before the long suit, so a hand that fits both tests bids notrump. The
        // second test then serves hands this one rejects, such as those with a seven-card suit, a
        // void, or partner's call below the three level.
        if (g_.bidderHcp >= 22 && cp <= 28 && t_.held <= 2 && t_.length < 7 && t_.noSuit &&
            g_.callStrain < t_.longLetter && partnersCall() && g_.callLevel == '3' && !t_.hasVoid &&
            unrecorded) {
            bid(kNotrumpLetter);
            return;
        }
        if (cp >= 22 && t_.held <= 2 && !t_.shortSuit && majorOrShared() &&
            g_.callStrain < t_.longLetter && t_.noSuit && tricks() >= 9 && partnersCall() &&
            g_.callLevel <= '3' && unrecorded) {
            bid(t_.longLetter);
            return;
        }
    }
    // 2
    if (str && t_.noSuit && t_.held <= 2 && isMinorLetter(e) && t_.length >= 5 && majorOrShared() &&
        longCard(3) == kQueen && partnersCall() && g_.callLevel <= '3' && unrecorded) {
        bid(t_.longLetter);
        return;
    }
    // A second card equal to the king means the minor is headed by ace and king. With three aces
    // and no short suit, the hand bids 6NT directly without asking.
    if (!str && g_.bidderHcp >= 23 && t_.noSuit && t_.held <= 2 && a == kNotrumpLetter &&
        t_.length >= 5 && minorLong() && longCard(2) == kKing && partnersCall() &&
        g_.callLevel == '3' && unrecorded && !t_.hasVoid && !t_.hasSingleton && t_.aces >= 3) {
        bid('6', kNotrumpLetter);
        return;
    }
    // 3 A cue bid at the pending level.
    if (suitNamed() && !str && a == kNotrumpLetter && !t_.shortSuit && cp >= 24 && e == h &&
        tricks() >= 10 && t_.aces >= 3 && g_.callLevel <= '4' && unrecorded) {
        // The value '0' means no suit can be cue-bid; nothing is called then and the later steps
        // are tried. Unlike cueBid, this keeps the pending level instead of resetting it to '1'.
        const char cue = chooseCueBid();
        if (cue != '0') {
            setSideCueBidMade();
            bid(cue);
            return;
        }
    }
    // 4
    if (t_.noSuit && str && e != kNotrumpLetter && !t_.shortSuit && cp >= 28 && tricks() >= 10 &&
        t_.aces == 4 && g_.callLevel == '3' && unrecorded && t_.hasSingleton) {
        bid(t_.longLetter);
        return;
    }
    // 5
    const char newSuit = chooseNewSuitToBid();
    if (t_.noSuit && e != kNotrumpLetter && str && t_.longest == 0 && cp >= 25 &&
        g_.callLevel == '3' && unrecorded && t_.hasVoid && newSuit != kNoStrain) {
        bid(newSuit);
        return;
    }
    // This answers 3NT with a new suit on three aces. Step 24 makes a similar bid without counting
    // aces, but asks for 23 points in this hand and for the call to be partner's.
    if (t_.noSuit && !str && a == kNotrumpLetter && t_.longest != 0 && cp >= 25 &&
        currentCallIs('3', kNotrumpLetter) && unrecorded && newSuit != kNoStrain && t_.aces >= 3) {
        bid(newSuit);
        return;
    }
    // 6
    if (!t_.open && stepSix(newSuit)) return;
    const std::int32_t cueSuit = g_.opponentsCueBidSuit;
    // 7 Partner's suit is the hand's void or singleton suit: the first void, or the first
    // singleton (spades, hearts, clubs, diamonds), as the void suit of H.6, 8 and 9 is the first
    // void. A second singleton is not the singleton suit.
    const bool shortInCall = isSuitLetter(g_.callStrain) && (g_.callStrain == suitWithLength(0) ||
                                                             g_.callStrain == suitWithLength(1));
    if (t_.noSuit && d != kNotrumpLetter && partnersCall() && g_.callLevel <= '3' && t_.held < 4 &&
        str && !t_.game && e != kNotrumpLetter && !t_.cue && shortInCall && g_.auctionFlagG &&
        suitStopper(cueSuit) && stoppedSuitCount(false) == 3 && ourLastCallSuitUnstopped()) {
        // Level '1' stands for the cheapest level, as in cueBid; it does not mean a one-level
        // contract, since partner may already have bid at the three level.
        bid('1', kNotrumpLetter);
        return;
    }
    // 8
    if (t_.noSuit && d != kNotrumpLetter && partnersCall() && g_.callLevel <= '3' && !str &&
        t_.held == 0 && !t_.game && e != kNotrumpLetter && !t_.cue &&
        suitWithLength(0) == g_.callStrain && stoppedSuitCount(false) == 3 &&
        ourLastCallSuitUnstopped()) {
        bid('1', kNotrumpLetter);
        return;
    }
    // 9
    if (partnersCall() && isMinorLetter(g_.callStrain) && d != kNotrumpLetter && !t_.shortSuit &&
        majorOrShared() && tricks() >= 10 && t_.noSuit && g_.callLevel <= '3' && t_.held < 3 &&
        str && isMinorLetter(e) && !t_.game && a == kUnset && !t_.cue && t_.hasVoid &&
        suitWithLength(0) != g_.callStrain && stoppedSuitCount(false) <= 2) {
        // The void lies outside partner's minor and at most two suits are stopped, so the long
        // suit is preferred to the notrump of steps 7 and 8, which need three stopped suits.
        bid('1', t_.longLetter);
        return;
    }
    // 10
    if (t_.held >= 4 && g_.callLevel <= '4' && lettersBlank() && t_.noSuit && str && !t_.benjamin &&
        a != e && cp >= 26 && (t_.aces >= 3 || (t_.aces == 2 && !lowE)) && !t_.hasVoid &&
        t_.hasSingleton && !slamAskUnsafe()) {
        // The strong hand's version of H.12. It counts combined points from 26 and adds the need
        // for a singleton and a safe ask.
        raiseAndAsk(e);
        return;
    }
    // 11
    if (t_.held >= 4 && g_.callLevel <= '4' && lettersBlank() && t_.noSuit && !t_.benjamin &&
        !str && a != e && cp >= 20 && !lowE && acesWithKing(strainIndex(t_.lastStrain)) &&
        t_.hasSingleton && (cp >= 22 || !t_.bare) && !slamAskUnsafe()) {
        // One ace with a high king in the suit is enough here. At 20 or 21 combined points a bare
        // hand is turned away; from 22 it is accepted.
        raiseAndAsk(e);
        return;
    }
    // 12
    const char otherFive = firstOtherFiveCardSuit();
    // The value '0' means there is no other five-card suit. This step needs one to bid, while step
    // 13 raises partner only when there is none.
    if (t_.noSuit && d != kNotrumpLetter && partnersCall() && e == kNotrumpLetter && str &&
        g_.callLevel == '2' && cp >= 25 && t_.hasVoid && otherFive != '0') {
        bid(otherFive);
        return;
    }
    // 13
    if (t_.noSuit && d != kNotrumpLetter && partnersCall() && str && g_.callLevel == '3' &&
        e != kNotrumpLetter && cp >= 23 && !t_.hasVoid && otherFive == '0' && t_.held >= 2 &&
        t_.length < 7 && lastCard(2) >= kQueen) {
        // The second-highest card must be at least the queen, so king-queen passes and ace-jack
        // fails.
        raiseAndBid(e);
        return;
    }
    // 14
    if (partnersCall() && d != kNotrumpLetter && suitNamed() && str && g_.callLevel == '4' &&
        e != kNotrumpLetter && cp >= 31 && t_.aces >= 3 && t_.kings >= 3 &&
        (t_.hasVoid || t_.hasSingleton) && t_.held >= 7 && lastCard(5) == kTen) {
        // A fifth card equal to the ten means the top five cards are ace, king, queen, jack and
        // ten, so the suit has no loser at the top.
        bid('6', h);
        return;
    }
    // 15
    if (t_.noSuit && d != kNotrumpLetter && partnersCall() && str && g_.callLevel == '2' &&
        e != kNotrumpLetter && cp >= 27 && t_.aces >= 3 && t_.kings >= 3 && !t_.shortSuit &&
        longCard(5) == kTen && e == doubletonSuitChar()) {
        // The long suit is solid down to the ten and partner's suit is the hand's doubleton. This
        // must stay ahead of step 18, which would take many of these hands at the pending level.
        bid('6', t_.longLetter);
        return;
    }
    // 16
    if (!t_.open && t_.held <= 2 && d != kNotrumpLetter && e == kNotrumpLetter &&
        currentCallIs('2', kNotrumpLetter) && cp >= 30 && (unrecorded || g_.auctionFlagG) &&
        newSuit != kNoStrain) {
        bid(newSuit);
        return;
    }
    // 17
    if (suitNamed() && partnersCall() && d != kNotrumpLetter && e != kNotrumpLetter &&
        h == t_.longLetter && h == g_.callStrain && t_.held >= 7 && g_.callLevel == '4' &&
        cp >= 29 && t_.aces == 4 && longCard(3) == kQueen) {
        bid('6', h);
        return;
    }
    // 18
    if (t_.noSuit && partnersCall() && d != kNotrumpLetter && g_.callLevel <= '3' && t_.held < 3 &&
        str && !t_.game && e != kNotrumpLetter && !t_.shortSuit && !t_.cue) {
        // A broad rule with no point or trick minimum. Moving it above the narrower steps 7, 9 or
        // 15 would take hands that belong to them.
        bid(t_.longLetter);
        return;
    }
    // 19
    if (t_.noSuit && partnersCall() && a == kNotrumpLetter && t_.held >= 4 && g_.callLevel <= '3' &&
        e != kNotrumpLetter && !t_.game && !t_.cue && t_.stayman) {
        // Only three aces with a void change the pending level, and the change has to come before
        // the raise and bid, which name no level of their own. Every other hand raises at the
        // level already pending.
        if (cp >= 20 && t_.aces == 3 && t_.hasVoid) g_.newBidLevel = '6';
        raiseAndBid(e);
        return;
    }
    // 20
    if (t_.noSuit && t_.length >= 7 && majorOrShared() && tricks() >= 10 && e == kNotrumpLetter &&
        g_.callLevel == '3' && !str && t_.longLetter != theirLastBidStrain()) {
        // The long suit is not bid when it is the strain the opponents last bid.
        bid(t_.longLetter);
        return;
    }
    // 21
    if (partnersCall() && cp >= 28 && g_.callLevel == '4' && t_.noSuit && t_.longest == 0 && str &&
        e == kDiamondLetter && t_.held >= 4 && unrecorded && !t_.game && !t_.cue && t_.aces == 4 &&
        hasSingletonAce()) {
        raiseOurHighestSuitBid(kDiamondLetter);
        ask();
        return;
    }
    // 22
    if (partnersCall() && g_.callLevel <= '2' && g_.callStrain == kNotrumpLetter && t_.noSuit &&
        t_.longest == 0 && !str && !t_.hasVoid && unrecorded) {
        bid(kNotrumpLetter);
        return;
    }
    // 23
    if (notDoubled() && g_.callStrain != kNotrumpLetter && g_.callLevel == '3' && t_.noSuit &&
        partnersCall() && t_.losers >= 5 && e != kNotrumpLetter &&
        !checkTheirTransferOrBrozel(true)) {
        // Their transfer or Brozel is checked last, only after the other conditions hold.
        bid(kNotrumpLetter);
        return;
    }
    // 24
    if (partnersCall() && g_.bidderHcp >= 23 && currentCallIs('3', kNotrumpLetter) && t_.noSuit &&
        !str && unrecorded && newSuit != kNoStrain) {
        bid(newSuit);
        return;
    }
    // 25
    if (partnersCall() && t_.longLetter != g_.callStrain && t_.held <= 3 && cp >= 23 &&
        g_.callStrain != kNotrumpLetter && g_.callLevel == '4' && t_.noSuit && str && unrecorded &&
        t_.length >= 8) {
        if (tricks() < 10) {
            noCall();
        } else {
            // With eight cards, one playing trick makes 9 and brings no call, two make 10 and keep
            // the pending level, and three make 11, which lifts a minor to five. Passing
            // newBidLevel back in leaves it unchanged.
            bid(isMinorLetter(t_.longLetter) && tricks() >= 11 ? '5' : g_.newBidLevel,
                t_.longLetter);
        }
        return;
    }
    // 26. Otherwise no call; but when our strong opening forces to game and partner's bid
    // stands below game, leaving it would pass a game force: a game instead.
    if (partnersCall() && !t_.game && ourStrongOpeningForcesToGame()) {
        // Returning here keeps keepContractMark unset, since a game has been called instead of
        // leaving partner's bid.
        gameInAForcedAuction();
        return;
    }
    // The mark alone reports that no step acted; no call is made here.
    noCall();
}

// The game rule 26 bids over partner's bid below game: four of partner's major with three of
// it, four of our six-card major, 3NT from the two or three level, five of partner's minor with
// three of it, game in our six-card suit, else game in partner's strain.
void Later::gameInAForcedAuction() {
    const char partners = g_.callStrain;
    // The level for game: three in notrump, four in a major, five in a minor.
    const auto gameLevel = [](char strain) {
        if (strain == kNotrumpLetter) return '3';
        return isMajorLetter(strain) ? '4' : '5';
    };
    if (isMajorLetter(partners) && lengthOf(partners) >= 3) {
        raiseAndBid('4', partners);
        return;
    }
    // Spades come first, so they win with six cards in both majors. Partner's own major can't be
    // found here, because three cards in it already led to the raise above.
    for (const char major : {kSpadeLetter, kHeartLetter}) {
        if (lengthOf(major) >= 6) {
            bid('4', major);
            return;
        }
    }
    // From here on partner's bid is above the three level, so 3NT is no longer available and the
    // minors are considered.
    if (g_.callLevel <= '3') {
        bid('3', kNotrumpLetter);
        return;
    }
    if (isMinorLetter(partners) && lengthOf(partners) >= 3) {
        raiseAndBid('5', partners);
        return;
    }
    // Partner's minor with three or more cards was raised above, so a six-card minor found here is
    // the other one.
    for (const char minor : {kDiamondLetter, kClubLetter}) {
        if (lengthOf(minor) >= 6) {
            bid('5', minor);
            return;
        }
    }
    // The last resort, even with a short holding: over four clubs with two clubs and no six-card
    // suit, the hand bids five clubs.
    raiseAndBid(gameLevel(partners), partners);
}

}  // namespace strong_two_later
