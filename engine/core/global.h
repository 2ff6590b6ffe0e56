// The game-state record: the one AGlobal that holds the whole state of the game.
//
// Every engine function reaches it through sharedGlobal() and passes values to the next
// through its members (the cursor, the acting seat, the call under construction, the answer
// members). The interface reads and writes members directly as well.
//
// Conventions of this header:
// - Every fixed table is indexed from 1 (Table1<T, N> is std::array<T, N + 1>); element 0
//   exists and is never used. Card tables hold TheDeckRec; within a hand or a suit the cards
//   stand in slots 1 upward, highest first, and the first slot whose rank is 0 ends the list.
// - Per-seat arrays hold four entries at 1..4. Their seat order is N, E, S, W unless the
//   comment gives another order (several keep orders of their own, e.g. N, S, E, W); the
//   rules address the elements by that order. Per-suit arrays are S, H, C, D (the Suit
//   numbers) unless the comment says S, H, D, C. [seat block][suit] tables likewise.
// - Per-side pairs: the member named "ns..." belongs to North-South and "ew..." to
//   East-West. Two-element per-side arrays give their order in the comment.
// - A call record (CallChars) is three characters at [1] level, [2] strain, [3] seat letter
//   (kCallLevel, kCallStrain, kCallLetter); ' ' is unset, 'b' no strain, '0' a pass level,
//   'D' / 'Z' in the letter place a doubled / redoubled call. Other small character arrays
//   are 1-based in the same way ([1] is "the first character").
// - Flags and option switches are single bytes (Flag): 0 off, 1 on.
// - The record is created zero-filled: every number 0, every character '\0', every string,
//   sequence and map empty. The start-up and the per-deal resets give the blanks and marks.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/types.h"

// Elements of callAlertFlags: one byte per conventional meaning of the last call. The bidding
// box lists the titles of the elements that are set. Elements 17, 38 and 47 carry no title;
// 41 to 45 hold seat letters.
// clang-format off
constexpr std::size_t kAlertSupportDouble = 1;             // "Support Double"
constexpr std::size_t kAlertWeakHelpSuit = 2;              // "Weak[help] Suit" / "Game Try"
constexpr std::size_t kAlertNewMinorForcing = 3;           // "New Minor Forcing"
constexpr std::size_t kAlertJacoby2NT = 4;                 // "Jacoby 2NT Response"
constexpr std::size_t kAlertForcing1NT = 5;                // "Forcing 1NT Response"
constexpr std::size_t kAlertUnderJumpShift = 6;            // "Under Jump Shift"
constexpr std::size_t kAlertReverseDrury = 7;              // "Reverse Drury"
constexpr std::size_t kAlertConsultManual = 8;             // "Consult Manual"
constexpr std::size_t kAlertInvertedMinorRaise = 9;        // "Inverted Minor Raise"
constexpr std::size_t kAlertLimitRaise = 10;               // "Limit Raise"
constexpr std::size_t kAlertMichaelsCueBid = 11;           // "Michaels Cue Bid" or Top & Bottom
constexpr std::size_t kAlertGrandSlamForce = 12;           // "5NT Grand Slam Force"
constexpr std::size_t kAlertTwoOverOne = 13;               // "Two Over One Bid"
constexpr std::size_t kAlertJumpBid = 14;                  // "Jump Bid"
constexpr std::size_t kAlertIntermediateJumpOvercall = 15; // "Intm. Jump Overcall"
constexpr std::size_t kAlertWeakJumpOvercall = 16;         // "Weak Jump Overcall"
constexpr std::size_t kAlertUntitled17 = 17;               // no title; kept when alerts are cleared
constexpr std::size_t kAlertReverseBid = 18;               // "Reverse Bid"
constexpr std::size_t kAlertJumpShift = 19;                // "Jump Shift Bid"
constexpr std::size_t kAlertBlackwood = 20;                // "Blackwood" / "RKC - Blackwood"
constexpr std::size_t kAlertCueBidding = 21;               // "Cue Bidding"
constexpr std::size_t kAlertGerber = 22;                   // "Gerber" / "RKC - Gerber"
constexpr std::size_t kAlertLeadDirectingDouble = 23;      // "Lead-Directing Dbl."
constexpr std::size_t kAlertNegativeDouble = 24;           // "Negative Double"
constexpr std::size_t kAlertFourthSuitForcing = 25;        // "4th Suit Forcing"
constexpr std::size_t kAlertPreemptiveBid = 26;            // "Pre-Emptive Bid"
constexpr std::size_t kAlertSplinterBid = 27;              // "Splinter Bid"
constexpr std::size_t kAlertStayman = 28;                  // "Stayman Response"
constexpr std::size_t kAlertUnusualNotrump = 29;           // "Unusual NT Bid"
constexpr std::size_t kAlertTransferBid = 30;              // "Transfer Bid"
constexpr std::size_t kAlertTruscott = 31;                 // "Truscott Response"
constexpr std::size_t kAlertMaximalOvercallDouble = 32;    // "Maximal Overcall Double"
constexpr std::size_t kAlertResponsiveDouble = 33;         // "Responsive Double"
constexpr std::size_t kAlertTwoClubGameForce = 34;         // "Two Club Game Force"
constexpr std::size_t kAlertTwoDiamondGameForce = 35;      // "2 Diamond Game Force"
constexpr std::size_t kAlertHerbertNegative = 36;          // "Herbert Negative"
constexpr std::size_t kAlertWeakTwoOpening = 37;           // "Weak Two Opening"
constexpr std::size_t kAlertPlayRuleFlagG = 38;            // no title: a flag of the play rules
constexpr std::size_t kAlertStrongTwoOpening = 39;         // "Strong Two Opening"
constexpr std::size_t kAlertDoubleNegative = 40;           // "Double Negative"
constexpr std::size_t kAlertGambling3NT = 41;              // "Gambling 3NT": a letter, blank none
constexpr std::size_t kAlertGambling3NtLetter = 42;        // gambling3NtLetter()
constexpr std::size_t kAlertWeakJumpOvercallLetter = 43;   // weakJumpOvercallLetter()
constexpr std::size_t kAlertMichaelsBidderLetter = 44;     // michaelsBidderLetter()
constexpr std::size_t kAlertGrandSlamForceLetter = 45;     // grandSlamForceLetter()
constexpr std::size_t kAlertLebensohl = 46;                // "Lebensohl Response"
constexpr std::size_t kAlertUntitled47 = 47;               // no title; 1 after alerts are cleared
constexpr std::size_t kAlertLandy = 48;                    // "Landy Defense"
constexpr std::size_t kAlertRipstra = 49;                  // "Ripstra Defense"
constexpr std::size_t kAlertBecker = 50;                   // "Becker Defense"
constexpr std::size_t kAlertAstro = 51;                    // "Pinpoint Astro Defense"
constexpr std::size_t kAlertBrozel = 52;                   // "Brozel Defense"
constexpr std::size_t kAlertTransfersOver1NT = 53;         // "Transfers over 1NT"
constexpr std::size_t kAlertCappelletti = 54;              // "Cappelletti Defense"
constexpr std::size_t kAlertDont = 55;                     // "D.O.N.T."
constexpr std::size_t kCallAlertCount = 55;
// clang-format on

// The slam conversation's notes, shared by both sides and kept by the slam routines.
struct SlamAskRecord {
    char stepStrain = 0;             // strain of the last step of the queen stage ('0' per deal)
    std::int32_t keyCardAnswer = 0;  // code of the last key-card answer: 0, 1, 2 or 5
    std::int32_t stepCode = 0;       // code of that step (0 no queen, 2 queen or extra length)
    std::int32_t stepSeat = 0;       // seat that made the step (0 per deal)
    char cueStrain = 0;          // strain of a control ask bid at the cheapest level ('0' per deal)
    std::int32_t cueSeat = 0;    // seat that made that control ask
    std::int32_t replySeat = 0;  // seat whose call was read as a reply (South's, 3)
};

// Per suit: the seat holding the longer side of a suit planned from the top, and the plan flag.
struct SidePlanEntry {
    std::int32_t seat = 0;
    Flag flag = 0;
};

// A remembered play plan: seat, suit and flag.
struct PlanMemo {
    std::int32_t seat = 0;
    std::int32_t suit = 0;
    Flag flag = 0;
};

// The plan of North's play tree ("no plan" when suit is 0).
struct NorthPlanRecord {
    std::int32_t suit = 0;
    std::int32_t seat = 0;
    char firstMark = 0;      // 'L' for a low lead; 'b' none
    std::int32_t count = 0;  // a card position
    char secondMark = 0;     // 'b' none
};

// What the opponents' defensive bids over 1NT showed, by suit.
struct NtDefenceInference {
    std::int32_t seat = 0;
    PerSuit<std::int32_t> a{};
    PerSuit<std::int32_t> b{};
    PerSuit<std::int32_t> c{};
};

// One cell of seatSuitSignalTable: the rank the seat led in the suit (first remembered rank)
// and a signal value (second remembered rank).
struct SignalCell {
    std::int32_t first = 0;
    std::int32_t second = 0;
    std::int32_t spare = 0;
};

// North's planning state saved before each of its decisions and put back by the trick
// undo. Three parts: the plan scalars and memos, the seat-and-suit tables, the card choice.
struct UndoPlanSnapshot {
    Flag playRuleFlagB = 0;
    Flag playFlagE = 0;
    std::int32_t playMemoL = 0;
    std::int32_t playMemoM = 0;
    Table1<std::int32_t, 2> suitPreferenceMemo{};
    Table1<std::int32_t, 2> planMemoD{};
    std::int32_t defencePlanSuit = 0;
    Flag defencePlanFlag = 0;
    Flag planFlag = 0;
    std::int32_t defencePlanSeat = 0;
    std::int32_t planSeat = 0;
    std::int32_t planSuit = 0;
    Flag playRuleFlagF = 0;
    std::int32_t playMemoI = 0;
    std::int32_t chosenSuitMemo = 0;
    std::int32_t leadMemo = 0;
    Flag suitChoiceFlag1 = 0;  // the first byte of suitChoiceFlags
    PlanMemo planMemoB{};
    PlanMemo planMemoA{};
    Table1<std::int32_t, 2> planMemoC{};
    Table1<std::int32_t, 2> ewPlayPair{};
    Table1<std::int32_t, 2> cashPlan{};
    std::int32_t rememberedSuitEw = 0;
    std::int32_t rememberedSuitNs = 0;
};
struct UndoMarksSnapshot {
    SeatSuitTable<Flag> seatSuitMarksB{};
    SeatSuitTable<std::int32_t> seatSuitCounts{};
};
struct UndoChoiceSnapshot {
    PerSuit<Flag> cardChoiceSuitFlags{};
    std::int32_t playDecisionFlagA = 0;
    Flag playRuleFlagA = 0;
    std::int32_t defenceTarget = 0;
};

// The record. It is only ever created value-initialised (AGlobal{}), so every plain member
// starts at zero; sharedGlobal() holds the one instance.
struct AGlobal {
    // ---- Rubber totals and the score rows ------------------------------------------------
    std::int32_t nsScoreTotal;  // points above the line in this rubber: the sum of the side's
    std::int32_t ewScoreTotal;  // score entries (trick scores go into scoreRows instead)
    // Below-the-line trick scores [row 1..6][column 1..6]: rows 1-3 North-South, 4-6
    // East-West, one row per game. Rubber: columns 1-5 the trick scores as entered, 6 their
    // sum. Chicago: rows 3 and 6 only, columns 1-4 deals 1-4 of the set, 6 the sum. A row
    // sum of 100 or more is a game.
    Table1<Table1<std::int32_t, 6>, 6> scoreRows;

    // ---- Auction and contract state ------------------------------------------------------
    // Pass counters: passes by the seat's right-hand opponent since the seat last bid.
    std::int32_t westPassCount;
    std::int32_t eastPassCount;
    std::int32_t northPassCount;
    std::int32_t southPassCount;
    std::int32_t nsCallStage;  // stage counters: the side's calls other than passes
    std::int32_t ewCallStage;
    Flag ewNotrumpAuction;  // the side's auction started with a notrump bid
    Flag nsNotrumpAuction;
    PerSeat<Flag> auctionOverByDealer;  // by dealer N, E, S, W: the auction it started is over
    Flag nsGameForcing;                 // the side's auction is forcing to game
    Flag ewGameForcing;
    CallChars finalContract;  // the contract when the auction ended (letter or doubled mark)
    char nsSlamAskState;      // '0' nothing asked, '1'/'2' after an ace ask, '3'/'4' queen, king
    char ewSlamAskState;
    CallChars nsSavedCallA;  // saved call A of the side
    CallChars ewSavedCallA;
    std::int32_t trumpSuit;  // 1..4; 0 notrump
    CallChars contractCall;  // the contract so far: the last bid ('0', 'b', ' ' at a new deal)
    std::int32_t dealerSeat;
    char nsLastBidStrain;  // strain letter of the side's last bid
    char ewLastBidStrain;
    Flag nsVulnerable;
    Flag ewVulnerable;
    std::int32_t contractDeclarer;  // 0 while there is no contract
    CallChars nsLastCall;  // the side's last call; a pass is '0', 'b'; 'D'/'Z' for a double
    CallChars ewLastCall;
    // The current call ('0', 'b' before any bid); callBidder becomes 'D' when doubled and 'Z'
    // when redoubled. Once the auction is over, the contract.
    char callLevel;
    char callStrain;
    char callBidder;
    char newBidLevel;      // the call under construction: the level a rule writes before makeCall
    char newBidStrain;     // strain of the bid just recorded
    Flag nsStrongBidMark;  // the side has made a jump shift or a strong two-level bid
    Flag ewStrongBidMark;
    CallChars nsLastBid;  // the side's last bid
    CallChars ewLastBid;
    CallChars ewSavedCallD;  // saved calls D, E and F of the side
    CallChars nsSavedCallD;
    CallChars nsSavedCallE;
    CallChars ewSavedCallE;
    CallChars nsSavedCallF;
    CallChars ewSavedCallF;
    CallChars nsFirstBid;  // the side's first bid
    CallChars ewFirstBid;
    std::int32_t doubleFactor;  // 1, 2 doubled, 4 redoubled
    Flag nsBidRuleMark;         // the side's copy of auctionFlagD
    Flag ewBidRuleMark;
    Flag ewAskedStayman;  // the side has asked with Stayman
    Flag nsAskedStayman;
    Flag nsStrongOpeningMark;  // the side opened with a strong or game-forcing two-bid
    Flag ewStrongOpeningMark;
    std::int32_t acesShownA;  // aces and kings shown in the slam conversation, one per side
    std::int32_t acesShownB;
    std::int32_t kingsShownA;
    std::int32_t kingsShownB;
    std::int32_t lastBidderSeat;

    // ---- Board copies, the deck, the deal ------------------------------------------------
    std::int32_t printBoardDealer;          // dealer of the previous board
    Table1<Flag, 2> printBoardVulnerable;   // [1] East-West, [2] North-South
    std::int32_t replayBoardDealer;         // dealer kept for "Play Previous Board"
    Table1<Flag, 2> replayBoardVulnerable;  // [1] East-West, [2] North-South
    // The 52 cards, entry (suit - 1) * 13 + rank in the ordered deck; shuffled in place.
    Table1<TheDeckRec, 52> deck;
    DealTable dealtHands;       // [seat][card 1..13]: the deal, sorted by suit, highest first
    DealTable printBoardDeal;   // copy of the previous deal taken before the next deal
    DealTable replayBoardDeal;  // the previous deal kept for "Play Previous Board"
    DealTable reviewBoardDeal;  // the current deal kept while the board review is open

    // ---- The trick in progress, the last trick, the played cards -------------------------
    Table1<TheDeckRec, 5> currentTrick;  // [position 1..4]; rank 0 = no card yet
    Table1<TheDeckRec, 4> lastTrick;     // the last completed trick in play order
    SuitSlotTable suitCardsOut;  // [suit][slot]: played cards, highest first; slot 13 is spare

    // ---- The cursor and the working values -----------------------------------------------
    PerSuit<std::int32_t> actingHeldCounts;  // cards still held per suit by the acting seat
    TrickPosition trickPosition;             // position of the next card, 1..4
    PerSuit<std::int32_t> workSuitLengths;   // suit lengths of the hand under evaluation
    // The cursor: the seat, suit and slot the small functions work on. A function that moves
    // it restores it; a computer seat's chosen card is left in curSuit and curCardIndex.
    std::int32_t curSeat;
    std::int32_t curSuit;
    std::int32_t curCardIndex;
    std::int32_t workHandSeat;              // the seat whose hand is loaded into workHand
    PerSeat<std::int32_t> seatHcp;          // high-card points of each dealt hand
    PerSeat<std::int32_t> seatHandValueB;   // quick tricks of each dealt hand
    PerSeat<std::int32_t> seatPoints;       // shape-adjusted points of each dealt hand
    PerSeat<std::int32_t> seatSuitQuality;  // support value stored per seat by the bidding
    SuitSlotTable workHand;                 // the hand under evaluation by suit, highest first
    PerSuit<std::int32_t> dummyHeldCounts;  // cards still held per suit by dummy
    // [seat][suit][card 1..3]: the first three cards each seat played in each suit.
    SeatSuitCards playNoteTable;
    // [seat][suit][card 1..3]: up to three noted cards per seat and suit for the East-West
    // play rules (first empty slot has rank 0); cleared at the start of each deal.
    SeatSuitCards seatSuitPlayTable;

    // ---- The hands in play ---------------------------------------------------------------
    HandTable handCards;  // [seat][suit][slot]: highest first; a played card leaves its slot

    // ---- The working scalars of the play -------------------------------------------------
    std::int32_t bidderSeat;  // the acting seat (calling or playing); set with actingLetter
    PerSeat<std::int32_t> seatCardsPlayed;  // order N, S, E, W; the play ends at 13 each
    std::int32_t nsTricksWon;               // a claim sets it
    std::int32_t tricksPlayed;
    Flag trumpContract;
    char dummyLetter;               // dummy's seat letter
    std::int32_t penaltyCardState;  // -1 for a new deal and a replay, 0 once the play starts
    char actingLetter;              // the acting seat's letter
    std::int32_t ewTrumpsPlayed;
    std::int32_t nsTrumpsPlayed;
    Table1<std::int32_t, 4> auctionSuits;  // suits noted for the defence: contract strain first
    TheDeckRec lastTrickWinner;            // winning card of the last trick; its seat leads next
    TheDeckRec trickWinningCard;           // the card winning the trick in progress
    std::int32_t savedLeadSeat;
    std::int32_t chosenSuit;       // answer of the play rules: the suit picked
    std::int32_t chosenCardIndex;  // answer: the slot within chosenSuit, or a decided state
    std::int32_t shortestSuitCount;
    std::int32_t notrumpLeadSuit;  // at the first card: declarer's longest suit with dummy
    std::int32_t defenderPlanValue;
    TheDeckRec penaltyCard;  // the card in the penalty pile
    Table1<std::int32_t, 2> declarerPlanPair;
    SeatSuitTable<Flag> seatShownOut;  // void marks; seat blocks E, S, W, N; suits 1..4
    Flag replayMode;                   // the cards are being replayed or the hand rebid
    Flag playingPenaltyCard;           // the card being committed comes from the penalty pile
    Flag trickDisplayFlag;  // set by the undo: the play-turn sequencer runs the turn again

    // ---- Call recording and the auction loop ---------------------------------------------
    Flag doubleMark;        // a double or redouble stands on the current call
    Flag doubleCallMark;    // the call being recorded is a double
    Flag redoubleCallMark;  // the call being recorded is a redouble
    Flag doubleStateMark;   // a double noted by recordDouble and not yet settled
    char userCallLevel;     // the call being entered on the bidding box ('p' strain for a pass)
    char userCallStrain;
    char userCallMark;
    std::int32_t notrumpResponseCode;  // the continuation after a response to partner's notrump
    std::int32_t bidderHcp;            // the acting seat's high-card points
    std::int32_t bidderPoints;         // the acting seat's points
    std::int32_t bidderExtraPoints;    // the acting seat's quick tricks
    std::int32_t combinedPoints;       // the partnership's points as estimated for the acting seat
    Flag userCallPending;              // the user's bid was refused and waits for a correction
    Flag stageRetryMark;               // a stage routine asks for its rules to be tried again
    Flag keepContractMark;             // "no call": a rule declines; makeCall records a pass
    Flag auctionStartedByUser;         // South called other than pass in this cycle of the loop
    Flag computerCalledMark;           // the bidding box has run the computer's calls on Enter
    Flag userCallAccepted;             // the user's call passed the bidding box's checks
    char overcallMark;                 // left by the opening and overcall rules; ' ' per deal
    char doublerLetter;                // seat that doubled or redoubled; '0' none
    std::int32_t callTrickValue;       // trick value of the current call times doubleFactor
    Flag slamSequenceDone;             // the slam conversation is complete
    Flag gameContractMark;  // the game test commits its result to the score rows when set
    Flag nsCueBidMade;      // the side has made a cue bid
    Flag ewCueBidMade;
    Flag auctionEndedMark;  // the auction has ended
    Flag auctionOverMark;
    Flag misBidMark;                    // the user's last call was refused as insufficient
    PerSuit<Flag> secondRoundControls;  // order S, H, D, C: 1 while the control is not shown
    PerSuit<Flag> firstRoundControls;   // order S, H, D, C: 1 while the control is not shown
    Flag competitiveNotrumpMark;        // a one-level spade call of the competitive rules
    Flag ewSideMarkF;                   // set when North-South open a strong two or a weak two
    Flag nsSideMarkF;                   // set when East-West open a strong two or a weak two
    Flag userCallConventionMark;        // the user's double was refused in this deal
    char lastCallerLetter;              // letter of the seat whose call was recorded last

    // ---- Options -------------------------------------------------------------------------
    Flag scoringMode;        // Chicago scoring ("TWScoring"); rubber scoring when 0
    Flag optNY;              // the variant of Chicago vulnerability ("TWNY")
    Flag optHighlightCard;   // "TWHighlightCard"
    Flag optCursorAlert;     // warn on a click in the wrong hand ("TWCursorAlert")
    Flag optAnimate;         // "TWAnimate"
    Flag optRevoke;          // warn before a revoke ("TWRevoke")
    Flag optAlertBeep;       // "TWAlertBeep"
    Flag optPlaySounds;      // "TWPlaySounds"
    Flag optTricks;          // show the tricks won ("TWTricks")
    Flag optVisualBidding;   // "TWVisualBidding"
    Flag optFastPlay;        // the computer calls and plays without waiting ("TWFastPlay")
    Flag optQuickBid;        // a complete call is entered at once, with Fast Play ("TWQuickBid")
    Flag optShowHCPs;        // "TWShowHCPs"
    Flag optStopConvAlerts;  // "TWStopConvAlerts"

    // The playing level ("TWLevel" 0, 1, 2): exactly one is set.
    Flag levelBasic;
    Flag levelIntermediate;
    Flag levelAdvanced;

    // ---- Convention switches of North-South (read through ourConvention/theirConvention) -
    Flag nsAcol;
    Flag nsAmStd;
    Flag nsBenj;
    Flag nsHerbNeg;
    Flag nsNwMinor;
    Flag nsJacoby2NT;
    Flag nsForcing1NT;
    Flag nsRkc;
    Flag nsDrury;
    Flag nsSplinter;
    Flag nsNegDbl;
    Flag nsSupportDb;
    Flag nsHelpSuitG;
    Flag nsLebensohl;
    Flag nsNatural;
    Flag nsLandy;
    Flag nsRpstra;
    Flag nsBecker;
    Flag nsAstro;
    Flag nsBrozel;
    Flag nsTransfOver;
    Flag nsCappelletti;
    Flag nsDont;
    Flag nsTwoWeakBid;
    Flag nsTwoStrongBid;
    Flag nsBlackwood;
    Flag nsGerber;
    Flag nsZelInvMinorR;
    Flag nsJtb;
    Flag nsMajOnly;
    Flag nsModernTkOutResponse;
    Flag nsIntOvercall;
    Flag nsWeakOvercall;
    Flag nsLmtR;
    Flag nsMichaelsCueB;
    Flag nsMichaels2Higher;
    Flag nsRevSign;
    Flag nsT12To14;
    Flag nsT15To17;
    Flag nsT16To18;

    // ---- Convention switches of East-West ------------------------------------------------
    Flag ewNwMinor;
    Flag ewJacoby2NT;
    Flag ewForcing1NT;
    Flag ewRkc;
    Flag ewDrury;
    Flag ewSplinter;
    Flag ewNegDbl;
    Flag ewSupportDb;
    Flag ewHelpSuitG;
    Flag ewLebensohl;
    Flag ewNatural;
    Flag ewLandy;
    Flag ewRpstra;
    Flag ewBecker;
    Flag ewAstro;
    Flag ewBrozel;
    Flag ewTransferOvercalls;
    Flag ewCappelletti;
    Flag ewDont;
    Flag ewWeakTwoBids;
    Flag ewStrongTwoBids;
    Flag ewBlackwood;
    Flag ewGerber;
    Flag ewZelInvertedMinors;
    Flag ewJacobyTransfers;
    Flag ewTransfersMajorsOnly;
    Flag ewModernTakeoutResponses;
    Flag ewIntermediateOvercalls;
    Flag ewWeakJumpOvercalls;
    Flag ewLimitRaises;
    Flag ewMichaelsCueBid;
    Flag ewMichaelsTopAndBottom;
    Flag ewReverseSignals;
    Flag ewNtRange12to14;
    Flag ewNtRange15to17;
    Flag ewNtRange16to18;
    Flag ewAcol;
    Flag ewAmericanStandard;
    Flag ewBenjaminTwos;
    Flag ewHerbertNegatives;

    // ---- Further switches beside them ----------------------------------------------------
    Flag nsWeakNotrump;           // "TWWkNT"
    Flag ewWeakNt;                // "TWEnemyWkNT"
    Flag nsSlamConventionsOn;     // 1 at start-up; cleared while the side's slam switches are
    Flag ewSlamConventionsOn;     // suspended
    std::string nsStrongNtRange;  // the side's strong 1NT range: "T15_17" or "T16_18"
    std::string ewStrongNtRange;
    // North-South's Splinter, RKC, slam conventions on, Gerber, Blackwood at [1..5]: the
    // start-up copy and the save slots of a suspension.
    Table1<Flag, 5> startupConventionCopy;
    // East-West's save slots in the same order at [1..5], then [6] the East-West saved mark.
    Table1<Flag, 6> savedConventionSwitches;
    Flag conventionsSaved;  // North-South's slam conventions are suspended

    // ---- Alert switches of the "Convention Alerts" pane (user default in brackets) -------
    Flag alertMichaelsCB;        // "TWMichaelsCB"
    Flag alertSplintB;           // "TWSplintB"
    Flag alertReverse;           // "TWReverse"
    Flag alertStayman;           // "TWStayman"
    Flag alertJumpShift;         // "TWJumpShift"
    Flag alertUnusualNT;         // "TWUnusualNT"
    Flag alertBlackW;            // "TWBlackW"
    Flag alertTransfB;           // "TWTransfB"
    Flag alertCueB;              // "TWCueB"
    Flag alertTruscottB;         // "TWTruscottB"
    Flag alertConsultM;          // "TWConsultM"
    Flag alert2OpGameF;          // "TW2OpGameF"
    Flag alertGerb;              // "TWGerb"
    Flag alertWk2Open;           // "TWWk2Open"
    Flag alertIntermJpOvercall;  // "TWIntermJpOvercall"
    Flag alertSupportDblAlert;   // "TWSupportDblAlert"
    Flag alertLeadDirBid;        // "TWLead_DirBid"
    Flag alertWkHelpB;           // "TWWkHelpB"
    Flag alertMaxOverCallDb;     // "TWMaxOverCallDb"
    Flag alertNwMinF;            // "TWNwMinF"
    Flag alertNegDbl;            // "TWNegDbl"
    Flag alert2NTJacobyR;        // "TW2NTJacobyR"
    Flag alertHerbNegB;          // "TWHerbNegB"
    Flag alert1NTForcing;        // "TW1NTForcing"
    Flag alert4thSuitF;          // "TW4thSuitF"
    Flag alertRKB;               // "TWRKB"
    Flag alertPreempt;           // "TWPre_empt"
    Flag alertRevDrury;          // "TWRevDrury"
    Flag alertInvertMinorR;      // "TWInvertMinorR"
    Flag alertGambling3NT;       // "TWGambling3NT"
    Flag alert5NTGrandSlamF;     // "TW5NTGrandSlamF"
    Flag alertTwoOver1;          // "TWTwoOver1"
    Flag alertJumpB;             // "TWJumpB"
    Flag alertLimitR;            // "TWLimitR"
    Flag alertWkJpOvercall;      // "TWWkJpOvercall"

    // ---- Memory of the bidding rules -----------------------------------------------------
    Flag auctionFlagA;      // flag of the first and second calls, read by the later stages
    Flag bidderSideFlagEw;  // per-side flag set for the acting seat's side
    Flag bidderSideFlagNs;
    // The misbid being corrected: [1] the reference level, [2] the misbid's strain, [3] its
    // third character; '0' when none.
    Table1<char, 3> userCallCheckDigits;
    PerSeat<Flag> seatFlagA;  // order N, S, W, E: the seat is a passed hand
    // [1] and [2]: hold the table. The interface sets [2] for a rebid, a replay or a score
    // window, a claim sets both; the auction loop moves [2] into [1]; while [1] is set the
    // start of play and the play-turn sequencer stop early.
    Table1<Flag, 2> tableHoldFlags;
    std::int32_t callEntryState;     // the number of misbids in the user's current turn
    PerSeat<Flag> seatFlagG;         // order N, E, W, S: the seat has made a jump shift
    Table1<Flag, 2> sideFlagE;       // [1] North-South, [2] East-West: the side made a jump bid
    Table1<Flag, 2> sideFlagH;       // [1] North-South, [2] East-West: a two-over-one response
    PerSuit<Flag> suitBidInAuction;  // order S, H, D, C: bid in the last calls of the auction
    Flag userCallMeaningA;           // meanings recorded from a call for the later calls
    Flag userCallMeaningB;
    Flag responseMeaningA;    // meaning recorded by the second-call routines
    Flag bidDecidedFlag;      // a bidding rule has decided the call
    PerSeat<Flag> seatFlagD;  // order N, S, W, E: the seat has passed
    Flag auctionFlagB;        // flags of the bidding rules that later calls test;
    Flag auctionFlagC;        // auctionFlagC is the notrump-sequence flag
    Flag auctionFlagD;
    Flag auctionFlagE;
    Flag auctionFlagF;
    Flag auctionFlagG;
    Flag auctionFlagH;
    Flag auctionFlagI;
    char redoublerLetter;           // seat that redoubled; ' ' per deal
    Table1<char, 3> auctionCharsA;  // marks of the first and second calls; '0' per deal
    char auctionCharB;              // marks of the bidding rules; per deal ' ', '0', 'b', ' '
    char auctionCharC;
    char strainCharA;  // declarer's letter, noted when play starts; ' ' per deal
    char auctionCharD;
    char auctionCharE;
    Table1<char, 4> auctionLetters;        // seat letters noted by the bidding rules; ' ' per deal
    Table1<char, 2> sideSeatLetterMark;    // [1] North-South, [2] East-West; ' ' per deal
    PerSeat<Flag> seatFlagJ;               // order N, E, S, W: the seat has doubled
    Table1<char, 2> sideHighestSuitNamed;  // [1] North-South, [2] East-West; 'b' none
    // The conventional meanings of the last call, [1..55] by the kAlert... elements above;
    // elements 41 to 45 hold seat letters (see the named accessors below).
    Table1<char, kCallAlertCount> callAlertFlags;
    std::int32_t partnerContractLevel;   // a level 1..7 noted by the lead-directing double
    std::int32_t partnerContractStrain;  // the strain index noted with it
    std::int32_t opponentsCueBidSuit;    // a suit noted from the opponents' calls
    Flag opponentsCueBidFlag;
    Table1<char, 2> alertAskerLetters;  // seats whose calls asked for an explanation
    char continuationChar;              // mark of the continuation routines; ' ' per deal
    CallChars doubledContract;          // the contract as it stood when doubled or redoubled
    SlamAskRecord slamAskState;
    Flag laterCallFlag;
    // [1] the seat that suspended its side's slam conventions (Gerber asker), [2] the seat
    // that asked with Blackwood; 'b' per deal.
    Table1<char, 2> auctionLetterPair;
    char slamLetter;                  // 'b' per deal
    char balancingSeatLetter;         // the acting seat in the balancing position; ' ' per deal
    Table1<char, 3> secondCallChars;  // marks of the second call; ' ' per deal
    Flag slamAuctionFlag;             // read by the sixth call
    Flag slamAskFlag;
    char lastPasserLetter;  // seat whose pass was recorded last; ' ' when a hand is loaded
    Table1<char, 2> opponentLettersNoted;  // the acting side's opponents, noted by the fifth call

    // ---- The auction loop's letters and flags --------------------------------------------
    Flag eastIsActing;      // East has called in this cycle of the auction loop
    char nextBidderLetter;  // step mode: the seat whose turn the last Enter took; ' ' none
    Flag westCallMade;      // the computer made South's call on a hint; West has not called since
    Flag callEntryFlag;     // South has passed in this cycle
    Flag auctionOverFlag;

    // ---- Memory of the play rules --------------------------------------------------------
    PerSeat<Flag> solidSuitRunBySeat;  // order E, S, W, N: started a suit headed by honours
    Flag solidSuitRunNs;
    Flag solidSuitRunEw;
    PerSuit<SidePlanEntry> solidSuitRunNsBySuit;
    PerSuit<SidePlanEntry> solidSuitRunEwBySuit;
    // The card led when a trick is recorded: A its rank, B its suit, C its third value, D its
    // seat.
    std::int32_t trickEndValueA;
    std::int32_t trickEndValueB;
    std::int32_t trickEndValueC;
    std::int32_t trickEndValueD;
    std::int32_t signalSuit;               // suit read from a signal
    std::int32_t plannedSuitB;             // suit chosen by declarer's and dummy's rules
    SeatSuitTable<Flag> seatSuitMarksA;    // blocks N, S, E, W: the seat has ruffed the suit
    SeatSuitTable<Flag> trickShownOut;     // blocks N, S, E, W: shown out of the suit in a trick
    PerSeat<std::int32_t> seatSignalSuit;  // order N, E, W, S: the suit each seat signalled
    SeatSuitTable<Flag> seatSuitMarksB;    // blocks N, S, E, W
    SeatSuitTable<std::int32_t> seatSuitCounts;  // blocks N, S, E, W, by suit
    PerSuit<std::int32_t> dummyOriginalLengths;  // dummy's suit lengths when the play began
    std::int32_t countedLongestSuit;             // longest suit of the counted seat, 0 on a tie
    std::int32_t playSeatHcp;   // dummy's high-card points, counted at the first card
    std::int32_t playLoopSeat;  // the leader of the first or second trick
    std::int32_t ledCardRank;   // the card led to the current trick
    std::int32_t ledCardSuit;
    char leaderLetter;  // the seat that led to the current trick
    Flag playMemoFlags;
    Table1<PerSuit<Flag>, 2> defencePlanMarks;  // two rows of marks by suit
    std::int32_t playMemoSuitA;
    std::int32_t playMemoSuitB;
    std::int32_t playMemoSuitC;
    std::int32_t playMemoSuitD;
    std::int32_t establishSuit;  // the suit the play tree means to establish
    PerSuit<Flag> defenceSuitFlags;
    PerSuit<Flag> cardChoiceSuitFlags;  // order S, H, D, C: dummy controls the suit
    std::int32_t cardChoiceMemo;
    std::int32_t cardChoiceMemoB;
    std::int32_t rememberedSuitEw;  // a suit remembered for each side
    std::int32_t rememberedSuitNs;
    Flag cardChoiceFlag;
    PerSuit<Flag> bestSuitMarks;  // order S, H, D, C: suits marked as best by the defence
    // [row][cell]: rows N, S, W, E; cells S, H, D, C.
    SeatSuitTable<SignalCell> seatSuitSignalTable;
    SeatSuitTable<std::int32_t> seatSuitPlayMemo;  // blocks N, S, E, W
    SeatSuitTable<Flag> seatLedSuit;               // blocks N, S, W, E: the seat has led the suit
    SeatSuitTable<Flag> seatSuitMarksC;            // blocks N, S, W, E
    SeatSuitTable<char> seatSuitMarksD;            // blocks N, S, E, W; '0' per deal
    SeatSuitTable<Flag> seatSuitMarksE;            // blocks N, S, E, W
    SeatSuitTable<Flag> seatSuitMarksF;            // blocks N, S, E, W
    std::int32_t playDecisionFlagA;  // a suit noted for the card choice in a suit (0 none)
    // [row][cell]: rows N, S, E, W; cells S, H, D, C: four or more cards without the ace on
    // top and with the ten or better second.
    SeatSuitTable<Flag> defencePlanTable;
    Flag playFlagA;  // flags of the play trees
    Flag playFlagB;
    Flag playFlagC;
    Flag playFlagD;
    Flag playFlagE;
    Flag moreTrumpsOutFlag;  // more trumps are out than the partnership holds
    Flag playRuleFlagA;      // flags set by the play rules, read by the deciders
    Flag playRuleFlagB;
    Flag playRuleFlagC;
    Flag playRuleFlagD;
    Flag playRuleFlagE;
    Flag playRuleFlagF;
    Flag ewCardChosenFlag;  // an East-West rule has chosen the card
    Flag ewCardChosenFlagB;
    PerSuit<Flag> seatFlagK;            // order S, H, D, C: marks of the start-of-play planning
    SeatSuitTable<Flag> seatShownSuit;  // blocks N, S, E, W: suits each seat has shown
    Table1<std::int32_t, 2> sideValue;  // [1] East-West, [2] North-South: a suit per side
    std::int32_t playMemoE;
    std::int32_t playMemoF;
    std::int32_t playMemoG;
    std::int32_t playMemoH;
    std::int32_t playMemoI;
    std::int32_t playMemoJ;
    std::int32_t playMemoK;
    std::int32_t playMemoL;
    std::int32_t playMemoM;
    std::int32_t leadPlanSuit;  // -1 for a new deal
    std::int32_t planSeat;      // the current play plan
    std::int32_t planSuit;
    Flag planFlag;
    std::int32_t defencePlanSeat;  // the defence's plan
    std::int32_t defencePlanSuit;
    Flag defencePlanFlag;
    Flag ntPlayFlag;
    Flag drawTrumpsFlag;  // declarer is to draw trumps now
    std::int32_t planSuitCount;
    std::int32_t planTrickTarget;  // compared with 7, 8 and 9
    Table1<std::int32_t, 4> defenceCounts;
    PlanMemo planMemoA;
    PlanMemo planMemoB;
    Table1<std::int32_t, 2> planMemoC;  // seat and suit
    Table1<std::int32_t, 2> planMemoD;  // suit and seat
    std::int32_t chosenSuitMemo;        // the suit chosen, kept with chosenSuit
    std::int32_t leadMemo;
    Table1<std::int32_t, 2> ewPlayPair;
    char slamBidderLetter;  // small slam bid in the side's highest suit; 'b' none
    NorthPlanRecord northPlanRecord;
    Table1<Flag, 3> suitChoiceFlags;  // [1] is set when a rule notes a chosen suit
    Table1<Flag, 3> playFlagsE;       // [1]: the partnership holds the top cards of a suit
    Table1<Table1<std::int32_t, 2>, 2> ewSuitPairs;  // [row][column]
    PerSuit<Flag> solidSuitRunBySuit;      // a suit headed by top honours has been started
    PerSuit<Flag> suitFlagsF;              // flagged by the opening-lead rules
    PerSuit<std::int32_t> ourSuitLengths;  // the partnership's combined length per suit
    Table1<Flag, 3> trumpPlanFlags;
    Table1<NtDefenceInference, 2> ntDefenceInference;
    std::int32_t defenceTarget;
    Flag trumpSafetyFlag;
    std::int32_t ewPlayMemo;      // -1 for a new deal
    std::int32_t northTreeValue;  // values of North's play tree
    Flag northTreeFlag;
    Table1<std::int32_t, 4> northTreeMemo;
    Table1<std::int32_t, 2> cashPlan;
    PerSeat<std::int32_t> lastCardPoints;  // order N, S, E, W: points of each seat's last card
    Table1<std::int32_t, 2> suitPreferenceMemo;
    PerSeat<std::int32_t> honourPointsPlayed;  // order N, S, E, W
    char playPhaseChar;                        // 'b' for a new deal
    Flag trickEndSkipFlag;                     // the trick-end bookkeeping is to be skipped
    std::int32_t defenceMemoB;
    Flag leadRuleFlag;
    SeatSuitCards signalCardTable;  // [seat][suit][card 1..3] kept for reading signals

    // ---- The leading tree's plan notes ---------------------------------------------------
    // Read by North's tree (its root, the declaring-side card choice and the trump plan) and
    // the declaring side's rule sets; cleared per deal.
    std::int32_t trumpFitLength;  // the declaring side's combined trump length as dealt
    Flag strongTrumpFitFlag;      // nine or more trumps between the hands, headed by honours
    std::int32_t planSideSuit;    // a side suit noted for the plan (0 none)

    // ---- The start-of-play estimate --------------------------------------------------------
    // Written once when the play starts, read by both play trees; cleared per deal.
    std::int32_t planTrickMargin;  // how far the trick estimate is off the contract's need
    std::int32_t weakShortSuit;    // the declaring side's shortest weak suit (0 none)

    // ---- Backups of the trick undo, and the penalty pile ---------------------------------
    Table1<std::int32_t, 8> revokeBackupA;
    UndoPlanSnapshot undoSnapshotA;
    UndoMarksSnapshot undoSnapshotB;
    UndoChoiceSnapshot undoSnapshotC;
    TheDeckRec trickEndValuesBackup;  // copy of the card led (trickEndValueA..D)
    PerSuit<Flag> bestSuitMarksBackup;  // order as bestSuitMarks
    PerSeat<std::int32_t> seatSignalSuitBackup;  // order as seatSignalSuit
    Table1<std::int32_t, 2> sideValueBackup;
    SeatSuitTable<SignalCell> seatSuitSignalBackup;
    SeatSuitTable<Flag> seatSuitMarksABackup;
    SeatSuitTable<Flag> trickShownOutBackup;
    SeatSuitCards signalCardTableBackup;
    SeatSuitCards penaltyCardSlots;  // [seat][suit][card 1..3]: notes kept by the revoke code

    // ---- The trick history ---------------------------------------------------------------
    Table1<Table1<TheDeckRec, 4>, 13> trickHistory;  // [trick 1..13][position 1..4]
    Table1<std::int32_t, 13> trickWinners;           // [t] won trick t; [0] the leader of trick 1

    // ---- The rest of the score state -----------------------------------------------------
    Table1<Flag, 3> gameRowFlags;  // [g] set alone while game g of the rubber is in play
    std::int32_t gameRowIndex;     // the game row that taking back a score works on
    std::int32_t handWinnerSide;   // 1 North-South, 2 East-West
    Flag gameWonMark;              // the rubber's deciding game has been won
    char scoreStepMark;            // 'N' or 'E': the side that won the second game
    Flag honoursScoredMark;
    Flag handScoredMark;
    Flag rowWrittenMark;                  // a trick score was written into a row for the last hand
    std::int32_t lastHandScoreEntriesEw;  // entries the last hand pushed onto each list
    std::int32_t lastHandScoreEntriesNs;
    std::int32_t rubbersWonNs;  // rubbers won in this run of the program
    std::int32_t rubbersWonEw;
    // Chicago: [1] the deal number 1..4 of the set, [2] the first dealer of the set (0 before
    // the first set), [3] North-South's carried part score, [4] East-West's.
    Table1<std::int32_t, 4> chicagoState;

    // ---- Sequences, strings and the menu table -------------------------------------------
    std::string forcedLeadCard;                // the opening lead typed by the user; " " when none
    std::vector<TheDeckRec> tentativeCards;    // cards played tentatively by the look-ahead
    std::vector<CallString> auctionHistory;    // the auction: "1c".."7t", "P", "Db", "RD"
    std::vector<CallString> lastBoardAuction;  // the auction of the last finished board
    std::vector<CallString> stashedAuction;    // an auction put back by the board review
    std::vector<std::int32_t> scoreEntriesNs;  // points of each scoring item, in order
    std::vector<std::int32_t> scoreEntriesEw;
    std::map<std::string, bool> menuEnabled;  // by menu-item title; missing reads disabled

    // ---- Flags kept for the user interface -----------------------------------------------
    Flag playNewHandFirstFlag;  // the first new hand of the run is still to come
    Flag bidButtonsUsedMark;    // the bidding box has been used in this auction
    Flag newDealReady;          // a new or saved hand has been dealt
    Flag handInProgress;
    Flag allowNewHand;   // 1 at start-up
    Flag freshHandMark;  // just dealt or redealt: keeps the last hand's score counts
    Flag scoreShownMark;
    Flag penaltyCardPending;  // a card has gone to the penalty pile
    Flag rubberStartedMark;
    std::int32_t bidPromptPending;  // the prompt for the user's call is pending
    Flag noScoreMode;               // replaying the cards: nothing is scored, the trick value is 0
    std::int32_t reverseHandsOn;    // "Reverse Hands": no shuffle, the deal is rotated
    Flag flipPositionsOn;           // "Flip Positions": no shuffle, the sides exchange hands
    Flag winTextMark;               // North-South won the last hand
    Flag bonusTextMark;             // the last contract was defeated
    Table1<std::int32_t, 2> rubberScoreUi;     // [1] North-South, [2] East-West grand totals
    Table1<std::int32_t, 4> scoreLineUi;       // order N, S, W, E: the Chicago deal each dealt
    std::int32_t redoCount;                    // times the last hand's score was taken back
    Table1<std::int32_t, 6> savedPartScoreNs;  // by saved-hand slot 1..6
    Table1<std::int32_t, 6> savedPartScoreEw;
    // The pass-out sheet's answers, "Rebid" [1] and "Continue" under Chicago [2]: they keep the
    // dealer for the next deal; the auction loop clears both at the start of the deal.
    Table1<Flag, 2> scoreShownFlags;
    Flag reviewUiFlag;  // the previous board is being played
    Flag hintShownFlag;
    std::int32_t reviewPosition;
    Flag cardSelectUiFlag;
    Flag reviewWindowFlag;             // the previous board is being printed or reviewed
    std::int32_t nextSeatUi;           // the seat to move as the table sees it; 0 none
    Table1<Flag, 2> startGameUiFlags;
    Flag cardViewFlag;                 // a complete trick waits on the table for a click
    Flag revokeUiFlag;                 // an accepted revoke: the card goes to the penalty pile
    Flag scoreWindowFlag;
    Flag terminateNowFlag;
    Flag quickBidUiFlag;
    Flag scoreResetFlag;  // the score sheet is being reset
    Flag savedHandUiFlag;
    Flag hintRequested;           // the engine makes the user's call or plays the user's card
    std::int32_t savedHandFocus;  // the saved-hand slot in focus, 1..6 ("TWSvHdFocus")
    Flag logicErrorFlag;          // an impossible state was met; reported at the next call or move
    // State of the table's views between actions.
    std::int32_t replayState;
    Flag userCardClickMark;
    Flag reverseFlipInProgress;  // the combined reverse-and-flip is being switched on
    Flag firstDealOfGame;
    Flag gameStartedMark;
    Flag rubberTotalsEqual;         // both grand totals are equal
    Flag hintRequestedB;            // the second hint byte, cleared when a card's flight ends
    std::int32_t strayClickCount;   // clicks in a hand that is not to move
    Flag northDeclarerNoticeShown;  // the turned-table notice was shown in this deal
    Flag newHandOnNextBidClick;     // Chicago chosen: the next bidding-box click deals

    // The notrump lead play: a note that a declaring-side rule has a finesse, a ruff or a
    // planned lead under way, cleared at every lead and read by the following play.
    Flag declarerPlayNoteFlag;

    // Alert-flag elements that are seat letters with names of their own.
    char& gambling3NtLetter() { return callAlertFlags[kAlertGambling3NtLetter]; }
    char& weakJumpOvercallLetter() { return callAlertFlags[kAlertWeakJumpOvercallLetter]; }
    char& michaelsBidderLetter() { return callAlertFlags[kAlertMichaelsBidderLetter]; }
    char& grandSlamForceLetter() { return callAlertFlags[kAlertGrandSlamForceLetter]; }
    char gambling3NtLetter() const { return callAlertFlags[kAlertGambling3NtLetter]; }
    char weakJumpOvercallLetter() const { return callAlertFlags[kAlertWeakJumpOvercallLetter]; }
    char michaelsBidderLetter() const { return callAlertFlags[kAlertMichaelsBidderLetter]; }
    char grandSlamForceLetter() const { return callAlertFlags[kAlertGrandSlamForceLetter]; }

    // The untitled element 38 is a flag byte that only the play rules write and read.
    char& playRuleFlagG() { return callAlertFlags[kAlertPlayRuleFlagG]; }
    char playRuleFlagG() const { return callAlertFlags[kAlertPlayRuleFlagG]; }
};

// The one game-state record, created zero-filled on first use and kept for the process's life.
AGlobal& sharedGlobal();

// Puts the one record back to its zero-filled state (tests only; the program never resets it
// as a whole).
void resetSharedGlobalForTests();
