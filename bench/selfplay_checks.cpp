#include "bench/selfplay_checks.h"

#include <algorithm>
#include <numeric>
#include <sstream>

#include "bench/selfplay_cards.h"
#include "engine/bidding/framework/stage_dispatch.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"

namespace selfplay {

namespace {

constexpr std::size_t kMaxViolations = 50;
constexpr int kGame = 100;

// Cards are numbered 1..52: 13 * (suit - 1) + rank.
int cardId(const TheDeckRec& card) {
    return 13 * (card.suit - 1) + card.rank;
}

// The trump suit of a strain: spades 1, hearts 2, clubs 3, diamonds 4; 0 at notrump.
int trumpOf(char strain) {
    switch (strain) {
        case 's':
            return kSpades;
        case 'h':
            return kHearts;
        case 'c':
            return kClubs;
        case 'd':
            return kDiamonds;
        default:
            return kNoSuit;
    }
}

// ---- The laws of scoring ---------------------------------------------------------------------

// The trick score of a made contract: 20 a trick in a minor, 30 in a major, 40 for the first
// trick at notrump and 30 for the others; twice that doubled, four times redoubled.
int trickScore(int level, char strain, int factor) {
    int points = 0;
    if (strain == 'c' || strain == 'd') {
        points = 20 * level;
    } else if (strain == 'h' || strain == 's') {
        points = 30 * level;
    } else {
        points = 40 + 30 * (level - 1);
    }
    return points * factor;
}

int overtrickScore(int tricks, char strain, int factor, bool vulnerable) {
    if (factor == 2) return tricks * (vulnerable ? 200 : 100);
    if (factor == 4) return tricks * (vulnerable ? 400 : 200);
    return tricks * (strain == 'c' || strain == 'd' ? 20 : 30);
}

int undertrickScore(int tricks, int factor, bool vulnerable) {
    if (factor == 1) return tricks * (vulnerable ? 100 : 50);
    int points = 0;
    for (int k = 1; k <= tricks; ++k) {
        if (vulnerable) {
            points += k == 1 ? 200 : 300;
        } else {
            points += k == 1 ? 100 : (k <= 3 ? 200 : 300);
        }
    }
    return factor == 4 ? 2 * points : points;
}

int slamBonus(int level, bool vulnerable) {
    if (level == 6) return vulnerable ? 750 : 500;
    if (level == 7) return vulnerable ? 1500 : 1000;
    return 0;
}

int rowTotal(int row) {
    return sharedGlobal().scoreRows[static_cast<std::size_t>(row)][6];
}

}  // namespace

Checker::Checker(bool chicago, bool enabled) : m_chicago(chicago), m_enabled(enabled) {}

void Checker::report(const std::string& what) {
    violation(what);
    m_sheetTrusted = false;
}

void Checker::violation(const std::string& what) {
    if (m_violations.size() >= kMaxViolations) return;
    const std::string text = m_place + ": " + what;
    m_dealFaulty = true;
    if (std::find(m_violations.begin(), m_violations.end(), text) != m_violations.end()) return;
    m_violations.push_back(text);
}

// ---- The deal
// ------------------------------------------------------------------------------------

void Checker::dealt(DealKind kind) {
    if (!m_enabled) return;
    const AGlobal& g = sharedGlobal();
    m_contract = Contract{};
    m_auctionOver = false;
    m_claimed = false;
    m_dealFaulty = false;
    if (g.logicErrorFlag) violation("the engine reported a logic error while dealing");

    // Fifty-two distinct cards, thirteen to each seat.
    std::array<std::array<int, 14>, 5> cards{};
    std::array<int, 53> holder{};
    for (int seat = 1; seat <= 4; ++seat) {
        for (int slot = 1; slot <= 13; ++slot) {
            const TheDeckRec& card = g.dealtHands[seat][slot];
            if (!isCard(card)) {
                violation(std::string("dealt hand ") + seatChar(seat) + " holds no card in slot " +
                          std::to_string(slot));
                continue;
            }
            const int id = cardId(card);
            if (holder[id] != 0) {
                violation("card " + cardText(card) + " dealt to " + seatChar(holder[id]) +
                          " and to " + seatChar(seat));
            }
            holder[id] = seat;
            cards[seat][slot] = id;
        }
    }
    if (kind == DealKind::Rebid && cards != m_dealtCards) {
        violation("a rebid of the deal dealt other cards");
    }
    m_dealtCards = cards;
    checkDealer(kind);
    afterCalls(true);
}

// The dealer moves one seat clockwise each deal (South deals first); a rebid keeps it. Under
// Chicago scoring a set of four deals starts with the seat after the last set's first dealer,
// a passed-out deal is dealt again by the same dealer, and the deal number fixes the
// vulnerability.
void Checker::checkDealer(DealKind kind) {
    const AGlobal& g = sharedGlobal();
    Sheet& s = m_sheet;
    if (kind == DealKind::Next && s.over) {
        // A new rubber (a new set) starts from a clean sheet.
        const int dealNumber = s.dealNumber;
        const int firstDealer = s.firstDealer;
        s = Sheet{};
        s.dealNumber = dealNumber;
        s.firstDealer = firstDealer;
    }
    switch (kind) {
        case DealKind::First:
            m_dealer = kSouth;
            s.dealNumber = 1;
            s.firstDealer = kSouth;
            break;
        case DealKind::Next:
            if (!m_chicago) {
                m_dealer = lhoOf(m_lastDealer);
            } else if (s.dealNumber >= 4) {
                s.dealNumber = 1;
                s.firstDealer = lhoOf(s.firstDealer);
                m_dealer = s.firstDealer;
            } else {
                s.dealNumber += 1;
                m_dealer = lhoOf(m_lastDealer);
            }
            break;
        case DealKind::AfterPassOut:
            m_dealer = m_chicago ? m_lastDealer : lhoOf(m_lastDealer);
            break;
        case DealKind::Rebid:
            m_dealer = m_lastDealer;
            break;
        case DealKind::Given:
            // The hand's own dealer; it is played without scoring, so there is no sheet to keep.
            m_dealer = g.dealerSeat;
            m_sheetTrusted = false;
            break;
    }
    m_lastDealer = m_dealer;
    if (m_chicago) {
        const bool nsDealt = isNorthSouth(m_dealer);
        s.ns.vulnerable =
            s.dealNumber == 4 || ((s.dealNumber == 2 || s.dealNumber == 3) && nsDealt);
        s.ew.vulnerable =
            s.dealNumber == 4 || ((s.dealNumber == 2 || s.dealNumber == 3) && !nsDealt);
    }
    // A score taken back before this deal is scored is the last scored deal's no more.
    if (kind != DealKind::Rebid) m_sheetBeforeDeal = s;
    if (!m_sheetTrusted) return;
    if (g.dealerSeat != m_dealer) {
        violation(std::string("dealer is ") + seatChar(g.dealerSeat) + ", expected " +
                  seatChar(m_dealer));
        m_sheetTrusted = false;
        return;
    }
    if (m_chicago && g.chicagoState[1] != s.dealNumber) {
        violation("Chicago deal number " + std::to_string(g.chicagoState[1]) + ", expected " +
                  std::to_string(s.dealNumber));
        m_sheetTrusted = false;
        return;
    }
    if ((g.nsVulnerable != 0) != s.ns.vulnerable || (g.ewVulnerable != 0) != s.ew.vulnerable) {
        violation("vulnerability NS " + std::to_string(g.nsVulnerable) + " EW " +
                  std::to_string(g.ewVulnerable) + " at the deal, expected NS " +
                  std::to_string(s.ns.vulnerable) + " EW " + std::to_string(s.ew.vulnerable));
        m_sheetTrusted = false;
    }
}

// ---- The auction
// ---------------------------------------------------------------------------------

// Reads the auction history as the laws of the auction allow it: each bid above the last,
// a double only of the opponents' undoubled bid, a redouble only of the opponents' double,
// and no call after the auction has ended.
void Checker::readAuction(bool& legal, bool& over, bool& passedOut, int& nextCaller) {
    const AGlobal& g = sharedGlobal();
    legal = true;
    over = false;
    passedOut = false;
    int level = 0;
    char strain = 'b';
    int bidder = 0;
    int factor = 1;
    int passesInRow = 0;
    int caller = g.dealerSeat;
    // The first seat of each side to name each strain.
    std::array<std::array<int, 6>, 2> firstNamer{};
    const auto& calls = g.auctionHistory;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const std::string& call = calls[i];
        const std::string where =
            "call " + std::to_string(i + 1) + " (" + call + ") by " + seatChar(caller);
        if (over || passedOut) {
            violation(where + " comes after the end of the auction");
            legal = false;
            break;
        }
        // The call recorder's own reading of the laws must accept every call it recorded.
        const std::vector<std::string> earlier(calls.begin(),
                                               calls.begin() + static_cast<std::ptrdiff_t>(i));
        if (!callIsLegal(earlier, call)) {
            violation(where + " was recorded although the call recorder reads it as illegal");
            legal = false;
        }
        if (call == "P") {
            ++passesInRow;
        } else if (call == "Db") {
            if (bidder == 0 || isNorthSouth(bidder) == isNorthSouth(caller) || factor != 1) {
                violation(where + " doubles no opponents' undoubled bid");
                legal = false;
            }
            factor = 2;
            passesInRow = 0;
        } else if (call == "RD") {
            if (bidder == 0 || isNorthSouth(bidder) != isNorthSouth(caller) || factor != 2) {
                violation(where + " redoubles no opponents' double");
                legal = false;
            }
            factor = 4;
            passesInRow = 0;
        } else if (call.size() == 2 && call[0] >= '1' && call[0] <= '7' &&
                   strainOrder(call[1]) != 0) {
            const int newLevel = call[0] - '0';
            if (newLevel < level ||
                (newLevel == level && strainOrder(call[1]) <= strainOrder(strain))) {
                violation(where + " is not above the last bid");
                legal = false;
            }
            level = newLevel;
            strain = call[1];
            bidder = caller;
            factor = 1;
            passesInRow = 0;
            int& first = firstNamer[isNorthSouth(caller) ? 0 : 1][strainOrder(strain)];
            if (first == 0) first = caller;
        } else {
            violation(where + " is no call");
            legal = false;
        }
        if (bidder == 0 && passesInRow == 4) passedOut = true;
        if (bidder != 0 && passesInRow == 3) over = true;
        caller = lhoOf(caller);
    }
    nextCaller = caller;
    if (over) {
        m_contract.level = level;
        m_contract.strain = strain;
        m_contract.factor = factor;
        m_contract.declarer = firstNamer[isNorthSouth(bidder) ? 0 : 1][strainOrder(strain)];
    }
}

// In a deal already found faulty the auction's checks are moot, but the checker's sheet must
// still follow the deal: the contract a legal auction reached is read without further checks,
// so that the deal is scored by the laws as the engine scores it.
void Checker::followContract() {
    if (m_auctionOver) return;
    bool legal = true;
    bool over = false;
    bool passedOut = false;
    int nextCaller = 0;
    readAuction(legal, over, passedOut, nextCaller);
    if (legal && over) m_auctionOver = true;
}

void Checker::auctionRestarted() {
    m_contract = Contract{};
    m_auctionOver = false;
}

void Checker::afterCalls(bool loopReturned) {
    if (!m_enabled) return;
    // Taken at every check, so that a routine's missing call is charged to the deal it was
    // missing in, not to the next one.
    const bool callUnmade = takeUnmadeCallCount() > 0;
    if (m_dealFaulty) {
        followContract();
        return;
    }
    const AGlobal& g = sharedGlobal();
    if (g.logicErrorFlag) violation("the engine reported a logic error in the auction");
    if (callUnmade) violation("a bidding routine ended without a call (the seat passed instead)");
    if (m_auctionOver) return;
    bool legal = true;
    bool over = false;
    bool passedOut = false;
    int nextCaller = 0;
    readAuction(legal, over, passedOut, nextCaller);
    if (!legal) return;
    if (passedOut) {
        if (g.auctionOverFlag) violation("a passed-out deal was given a contract");
        return;
    }
    if (over) {
        if (!g.auctionOverFlag) {
            violation("the auction has ended but the engine goes on");
            return;
        }
        m_auctionOver = true;
        checkContract();
        return;
    }
    if (g.auctionOverFlag) {
        violation("the engine ended an auction that has not ended");
        return;
    }
    // The loop stops only for South's call.
    if (loopReturned && nextCaller != kSouth) {
        violation(std::string("the auction loop stopped with ") + seatChar(nextCaller) +
                  " to call");
    }
}

// The contract, declarer, dummy and trumps the engine fixed agree with the auction.
void Checker::checkContract() {
    const AGlobal& g = sharedGlobal();
    const Contract& c = m_contract;
    if (g.callLevel - '0' != c.level || g.callStrain != c.strain) {
        violation(std::string("the contract is ") + g.callLevel + g.callStrain +
                  ", the auction says " + std::to_string(c.level) + c.strain);
    }
    if (g.doubleFactor != c.factor) {
        violation("the contract's double factor is " + std::to_string(g.doubleFactor) +
                  ", the auction says " + std::to_string(c.factor));
    }
    if (g.contractDeclarer != c.declarer) {
        violation(std::string("declarer is ") + seatChar(g.contractDeclarer) + ", but " +
                  seatChar(c.declarer) + " named the strain first for the side");
    }
    if (g.dummyLetter != seatChar(partnerOf(c.declarer))) {
        violation(std::string("dummy is ") + g.dummyLetter + ", declarer " + seatChar(c.declarer));
    }
    if (g.trumpSuit != trumpOf(c.strain)) {
        violation("the trump suit is " + std::to_string(g.trumpSuit) + " in " + c.strain);
    }
}

// ---- The play
// --------------------------------------------------------------------------------------

void Checker::playRestarted() {
    if (!m_enabled) return;
    m_claimed = false;
    afterCard();
}

void Checker::afterCard() {
    if (!m_enabled || m_dealFaulty) return;
    const AGlobal& g = sharedGlobal();
    if (g.logicErrorFlag) violation("the engine reported a logic error in the play");
    if (!m_auctionOver) return;
    checkHands();
    checkTricks();
    checkPlayedCards();
}

// Every seat's cards in hand and the cards it has played make its dealt hand; the hand in play
// holds each card under its own suit, highest first, without gaps.
void Checker::checkHands() {
    const AGlobal& g = sharedGlobal();
    std::array<std::vector<int>, 5> played;
    for (int t = 1; t <= 13; ++t) {
        for (int k = 1; k <= 4; ++k) {
            const TheDeckRec& card = g.trickHistory[t][k];
            if (card.rank != 0 && inSeatRange(card.seat) && t <= g.tricksPlayed) {
                played[card.seat].push_back(cardId(card));
            }
        }
    }
    for (int k = 1; k <= 4; ++k) {
        const TheDeckRec& card = g.currentTrick[k];
        if (card.rank != 0 && inSeatRange(card.seat)) played[card.seat].push_back(cardId(card));
    }
    for (int seat = 1; seat <= 4; ++seat) {
        std::vector<int> cards = played[seat];
        for (int suit = 1; suit <= 4; ++suit) {
            int previous = 14;
            bool gap = false;
            for (int slot = 1; slot <= 13; ++slot) {
                const TheDeckRec& card = g.handCards[seat][suit][slot];
                if (card.rank == 0) {
                    gap = true;
                    continue;
                }
                if (gap || card.rank >= previous || card.suit != suit) {
                    violation(std::string("hand ") + seatChar(seat) + " is out of order in suit " +
                              std::to_string(suit) + " at slot " + std::to_string(slot));
                }
                previous = card.rank;
                cards.push_back(13 * (suit - 1) + card.rank);
            }
        }
        std::vector<int> dealt(m_dealtCards[seat].begin() + 1, m_dealtCards[seat].end());
        std::sort(dealt.begin(), dealt.end());
        std::sort(cards.begin(), cards.end());
        if (cards != dealt) {
            violation(std::string("seat ") + seatChar(seat) + " holds and has played " +
                      std::to_string(cards.size()) + " cards that are not its dealt hand");
        }
        const int counted = g.seatCardsPlayed[static_cast<std::size_t>(seatIndexNSEW(seat))];
        if (counted != static_cast<int>(played[seat].size())) {
            violation(std::string("seat ") + seatChar(seat) + " counted " +
                      std::to_string(counted) + " cards played, played " +
                      std::to_string(played[seat].size()));
        }
    }
}

// Each trick was led by the winner of the one before (the first by declarer's left-hand
// opponent), went round clockwise, followed suit whenever the seat could, and was won by the
// highest trump or the highest card of the suit led.
void Checker::checkTricks() {
    const AGlobal& g = sharedGlobal();
    if (g.tricksPlayed < 0 || g.tricksPlayed > 13) {
        violation("tricks played: " + std::to_string(g.tricksPlayed));
        return;
    }
    const int trumps = trumpOf(m_contract.strain);
    std::array<std::vector<int>, 5> hands;
    for (int seat = 1; seat <= 4; ++seat) {
        hands[seat].assign(m_dealtCards[seat].begin() + 1, m_dealtCards[seat].end());
    }
    int leader = lhoOf(m_contract.declarer);
    int nsWon = 0;
    const auto checkTrick = [&](const auto& cards, int count, int t) -> int {
        int winner = 0;
        TheDeckRec best{};
        for (int k = 1; k <= count; ++k) {
            const TheDeckRec& card = cards[static_cast<std::size_t>(k)];
            const int seat = (leader - 1 + k - 1) % 4 + 1;
            const std::string where = "trick " + std::to_string(t) + " card " + std::to_string(k);
            if (!isCard(card) || card.seat != seat) {
                violation(where + " " + cardText(card) + " played by " + seatChar(card.seat) +
                          ", expected " + seatChar(seat));
                return 0;
            }
            auto& hand = hands[seat];
            const auto held = std::find(hand.begin(), hand.end(), cardId(card));
            if (held == hand.end()) {
                violation(where + " " + cardText(card) + " is not in " + seatChar(seat) +
                          "'s hand");
                return 0;
            }
            const int led = cards[1].suit;
            if (k > 1 && card.suit != led && std::any_of(hand.begin(), hand.end(), [led](int id) {
                    return (id - 1) / 13 + 1 == led;
                })) {
                violation(where + " " + cardText(card) + " by " + seatChar(seat) +
                          " does not follow suit");
            }
            hand.erase(held);
            const bool beats = k == 1 || (card.suit == best.suit && card.rank > best.rank) ||
                               (trumps != kNoSuit && card.suit == trumps && best.suit != trumps);
            if (beats) {
                best = card;
                winner = seat;
            }
        }
        return winner;
    };
    for (int t = 1; t <= g.tricksPlayed; ++t) {
        const int winner = checkTrick(g.trickHistory[t], 4, t);
        if (winner == 0) return;
        if (g.trickWinners[t] != winner) {
            violation("trick " + std::to_string(t) + " was won by " + seatChar(winner) +
                      ", the engine says " + seatChar(g.trickWinners[t]));
        }
        if (isNorthSouth(winner)) ++nsWon;
        leader = winner;
    }
    for (int t = g.tricksPlayed + 1; t <= 13; ++t) {
        if (g.trickHistory[t][1].rank != 0 || g.trickWinners[t] != 0) {
            violation("trick " + std::to_string(t) + " is filed before it was played");
        }
    }
    if (g.tricksPlayed > 0 && g.lastTrickWinner.seat != leader) {
        violation(std::string("the last trick's winner is ") + seatChar(g.lastTrickWinner.seat) +
                  ", expected " + seatChar(leader));
    }
    if (!m_claimed && g.nsTricksWon != nsWon) {
        violation("North-South have won " + std::to_string(nsWon) + " tricks, the engine counts " +
                  std::to_string(g.nsTricksWon));
    }
    // The trick in progress: the first k positions filled, in turn from its leader.
    int count = 0;
    while (count < 4 && g.currentTrick[static_cast<std::size_t>(count + 1)].rank != 0) ++count;
    for (int k = count + 1; k <= 4; ++k) {
        if (g.currentTrick[static_cast<std::size_t>(k)].rank != 0) {
            violation("the trick in progress has a gap before position " + std::to_string(k));
        }
    }
    if (count > 0) checkTrick(g.currentTrick, count, g.tricksPlayed + 1);
}

// The played cards of each suit are exactly the cards of that suit in the tricks.
void Checker::checkPlayedCards() {
    const AGlobal& g = sharedGlobal();
    std::array<std::vector<int>, 5> inTricks;
    for (int t = 1; t <= g.tricksPlayed && t <= 13; ++t) {
        for (int k = 1; k <= 4; ++k) {
            const TheDeckRec& card = g.trickHistory[t][k];
            if (isCard(card)) inTricks[card.suit].push_back(card.rank);
        }
    }
    for (int k = 1; k <= 4; ++k) {
        const TheDeckRec& card = g.currentTrick[k];
        if (isCard(card)) inTricks[card.suit].push_back(card.rank);
    }
    for (int suit = 1; suit <= 4; ++suit) {
        std::vector<int> recorded;
        for (int slot = 1; slot <= 13; ++slot) {
            const int rank = g.suitCardsOut[suit][slot].rank;
            if (rank != 0) recorded.push_back(rank);
        }
        std::sort(recorded.begin(), recorded.end());
        std::sort(inTricks[suit].begin(), inTricks[suit].end());
        if (recorded != inTricks[suit]) {
            violation("the played cards of suit " + std::to_string(suit) + " list " +
                      std::to_string(recorded.size()) + " cards, the tricks hold " +
                      std::to_string(inTricks[suit].size()));
        }
    }
}

// ---- The score
// -----------------------------------------------------------------------------------

// Honours held in one hand of the side of `seat`, declaring or defending: all five trump
// honours 150, four 100; at notrump the four aces 150.
int Checker::honoursOfSide(int seat) const {
    const int trumps = trumpOf(m_contract.strain);
    int points = 0;
    for (int holder : {seat, partnerOf(seat)}) {
        int honours = 0;
        int aces = 0;
        for (int slot = 1; slot <= 13; ++slot) {
            const int id = m_dealtCards[holder][slot];
            const int suit = (id - 1) / 13 + 1;
            const int rank = (id - 1) % 13 + 1;
            if (suit == trumps && rank >= kTen) ++honours;
            if (rank == kAce) ++aces;
        }
        if (trumps != kNoSuit && honours == 5) points += 150;
        if (trumps != kNoSuit && honours == 4) points += 100;
        if (trumps == kNoSuit && aces == 4) points += 150;
    }
    return points;
}

// Scores the deal on the checker's own sheet.
void Checker::scoreOnSheet(int nsTricks) {
    const Contract& c = m_contract;
    Sheet& s = m_sheet;
    const bool nsDeclare = isNorthSouth(c.declarer);
    Side& decl = nsDeclare ? s.ns : s.ew;
    Side& defs = nsDeclare ? s.ew : s.ns;
    const int tricks = nsDeclare ? nsTricks : 13 - nsTricks;
    const int need = c.level + 6;
    const bool vulnerable = decl.vulnerable;
    decl.above += honoursOfSide(c.declarer);
    defs.above += honoursOfSide(lhoOf(c.declarer));
    if (tricks < need) {
        defs.above += undertrickScore(need - tricks, c.factor, vulnerable);
    } else {
        const int points = trickScore(c.level, c.strain, c.factor);
        decl.below += points;
        decl.above += overtrickScore(tricks - need, c.strain, c.factor, vulnerable);
        if (c.factor == 2) decl.above += 50;
        if (c.factor == 4) decl.above += 100;
        decl.above += slamBonus(c.level, vulnerable);
        if (m_chicago) {
            // A game made at once or by part scores of the set earns its bonus; a part score on
            // the fourth deal earns 100.
            decl.part += points;
            if (points >= kGame || decl.part >= kGame) {
                decl.above += vulnerable ? 500 : 300;
                s.ns.part = 0;
                s.ew.part = 0;
            } else if (s.dealNumber == 4) {
                decl.above += 100;
            }
        } else {
            decl.part += points;
            if (decl.part >= kGame) {
                decl.games += 1;
                s.ns.part = 0;
                s.ew.part = 0;
                if (decl.games == 2) {
                    decl.above += defs.games == 0 ? 700 : 500;
                    s.over = true;
                }
            }
        }
    }
    if (m_chicago) {
        if (s.dealNumber == 4) s.over = true;
    } else if (!s.over) {
        s.ns.vulnerable = s.ns.games > 0;
        s.ew.vulnerable = s.ew.games > 0;
    }
}

void Checker::beforeScore(int claimedNsTricks) {
    if (!m_enabled) return;
    const AGlobal& g = sharedGlobal();
    m_claimed = claimedNsTricks >= 0;
    m_sheetBeforeDeal = m_sheet;
    if (!m_sheetTrusted) return;
    if (!m_auctionOver) {
        // A faulty auction whose contract the checker could not read: it cannot score the deal,
        // so its sheet no longer follows the engine's and is not compared again.
        if (m_dealFaulty) m_sheetTrusted = false;
        return;
    }
    int nsTricks = claimedNsTricks;
    if (!m_claimed) {
        if (g.tricksPlayed != 13)
            violation("the deal is scored after " + std::to_string(g.tricksPlayed) + " tricks");
        nsTricks = 0;
        for (int t = 1; t <= 13; ++t) nsTricks += isNorthSouth(g.trickWinners[t]) ? 1 : 0;
    }
    scoreOnSheet(nsTricks);
}

void Checker::afterScore() {
    if (!m_enabled) return;
    const AGlobal& g = sharedGlobal();
    if (g.logicErrorFlag) violation("the engine reported a logic error in the scoring");
    checkSheetAgrees("after the deal was scored");
    if (!m_sheetTrusted) return;
    // The grand totals are filled in exactly when the rubber (the set) ends.
    const bool ended = g.rubberScoreUi[1] > 0 || g.rubberScoreUi[2] > 0;
    if (ended != m_sheet.over) {
        violation(std::string("the engine ") + (ended ? "ended" : "did not end") +
                  " the rubber; by the laws it " + (m_sheet.over ? "has" : "has not") + " ended");
        m_sheetTrusted = false;
        return;
    }
    if (ended && (g.rubberScoreUi[1] != m_sheet.ns.above + m_sheet.ns.below ||
                  g.rubberScoreUi[2] != m_sheet.ew.above + m_sheet.ew.below)) {
        violation("grand totals " + std::to_string(g.rubberScoreUi[1]) + " / " +
                  std::to_string(g.rubberScoreUi[2]) + ", expected " +
                  std::to_string(m_sheet.ns.above + m_sheet.ns.below) + " / " +
                  std::to_string(m_sheet.ew.above + m_sheet.ew.below));
        m_sheetTrusted = false;
    }
    // Rubber scoring: a side that has won a game is vulnerable for the next deal.
    if (!m_chicago && !ended &&
        ((g.nsVulnerable != 0) != m_sheet.ns.vulnerable ||
         (g.ewVulnerable != 0) != m_sheet.ew.vulnerable)) {
        violation("vulnerability NS " + std::to_string(g.nsVulnerable) + " EW " +
                  std::to_string(g.ewVulnerable) + " after the score, expected NS " +
                  std::to_string(m_sheet.ns.vulnerable) + " EW " +
                  std::to_string(m_sheet.ew.vulnerable));
        m_sheetTrusted = false;
    }
}

void Checker::scoreTakenBack() {
    if (!m_enabled) return;
    const AGlobal& g = sharedGlobal();
    m_sheet = m_sheetBeforeDeal;
    m_claimed = false;
    checkSheetAgrees("after the score was taken back");
    if (!m_sheetTrusted) return;
    // The deal is played (or bid) again at the vulnerability it was dealt with.
    if ((g.nsVulnerable != 0) != m_sheet.ns.vulnerable ||
        (g.ewVulnerable != 0) != m_sheet.ew.vulnerable) {
        violation("vulnerability NS " + std::to_string(g.nsVulnerable) + " EW " +
                  std::to_string(g.ewVulnerable) + " after the score was taken back, expected NS " +
                  std::to_string(m_sheet.ns.vulnerable) + " EW " +
                  std::to_string(m_sheet.ew.vulnerable));
        m_sheetTrusted = false;
    }
}

// The engine's sheet adds up (each side's items sum to its total above the line, each row's
// total is the sum of its columns) and agrees with the checker's sheet above and below the line.
void Checker::checkSheetAgrees(const char* when) {
    const AGlobal& g = sharedGlobal();
    const int nsItems = std::accumulate(g.scoreEntriesNs.begin(), g.scoreEntriesNs.end(), 0);
    const int ewItems = std::accumulate(g.scoreEntriesEw.begin(), g.scoreEntriesEw.end(), 0);
    if (nsItems != g.nsScoreTotal || ewItems != g.ewScoreTotal) {
        violation(std::string(when) + ": the items above the line add up to " +
                  std::to_string(nsItems) + " / " + std::to_string(ewItems) + ", the totals say " +
                  std::to_string(g.nsScoreTotal) + " / " + std::to_string(g.ewScoreTotal));
    }
    for (int row = 1; row <= 6; ++row) {
        const auto& cells = g.scoreRows[static_cast<std::size_t>(row)];
        if (cells[1] + cells[2] + cells[3] + cells[4] + cells[5] != cells[6]) {
            violation(std::string(when) + ": score row " + std::to_string(row) +
                      " does not add up to its total " + std::to_string(cells[6]));
        }
    }
    if (!m_sheetTrusted) return;
    const int nsBelow = rowTotal(1) + rowTotal(2) + rowTotal(3);
    const int ewBelow = rowTotal(4) + rowTotal(5) + rowTotal(6);
    const Sheet& s = m_sheet;
    if (nsItems != s.ns.above || ewItems != s.ew.above || nsBelow != s.ns.below ||
        ewBelow != s.ew.below) {
        std::ostringstream text;
        text << when << ": the sheet reads NS " << nsItems << " above " << nsBelow << " below, EW "
             << ewItems << " above " << ewBelow << " below; by the laws NS " << s.ns.above << " / "
             << s.ns.below << ", EW " << s.ew.above << " / " << s.ew.below << " (contract "
             << m_contract.level << m_contract.strain << " x" << m_contract.factor << " by "
             << seatChar(m_contract.declarer) << ", NS tricks " << g.nsTricksWon << ")";
        violation(text.str());
        m_sheetTrusted = false;
    }
}

}  // namespace selfplay
