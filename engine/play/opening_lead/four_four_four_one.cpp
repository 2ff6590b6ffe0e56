#include "engine/play/opening_lead/four_four_four_one.h"

#include <array>

#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/side_flags.h"
#include "engine/play/opening_lead/lead_reads.h"

namespace {

using PatternPoints = void (*)(std::int32_t&, std::int32_t&, std::int32_t&, std::int32_t&,
                               std::int32_t&, std::int32_t&);

// A pattern's suits a, b, c, the singleton x, and the points of a, b and c.
struct Pattern {
    const char* name;
    Suit a, b, c, x;
    PatternPoints points;
};

constexpr std::array<Pattern, 4> kPatterns = {
    {{"shd", kSpades, kHearts, kDiamonds, kClubs, patternSuitPointsShd},
     {"shc", kSpades, kHearts, kClubs, kDiamonds, patternSuitPointsShc},
     {"sdc", kSpades, kDiamonds, kClubs, kHearts, patternSuitPointsSdc},
     {"hdc", kHearts, kDiamonds, kClubs, kSpades, patternSuitPointsHdc}}};

void patternPoints(Suit a, Suit b, Suit c, std::int32_t& pa, std::int32_t& pb, std::int32_t& pc,
                   std::int32_t& sa, std::int32_t& sb, std::int32_t& sc) {
    CurSuitGuard keep;
    AGlobal& g = sharedGlobal();
    g.curSuit = a;
    pa = suitHighCardPoints(a);
    g.curSuit = b;
    pb = suitHighCardPoints(b);
    g.curSuit = c;
    pc = suitHighCardPoints(c);
    sa = a;
    sb = b;
    sc = c;
}

Rank r(Suit suit, int slot) {
    return seatRankIn(suit, slot);
}
bool touch(Suit suit) {
    return seatTopTwoTouch(suit);
}
bool leadable(Suit suit) {
    return unbidSuitLeadableForPattern(suit);
}
// The top two touch from the ten or better.
bool touchingFromTen(Suit suit) {
    return r(suit, 1) >= kTen && touch(suit);
}

// Rule 11: a leadable b from the ten unless a or c is the better lead.
Suit ruleEleven(const Pattern& p) {
    const Suit a = p.a, b = p.b, c = p.c;
    if (r(b, 1) < kTen || !leadable(b)) return 0;
    if (r(a, 1) <= kNine) return r(c, 1) >= kTen ? 0 : b;
    return !touch(a) && !touchingFromTen(c) && touch(b) ? b : 0;
}

// The decision list of the pattern; 0 when no rule names a suit.
Suit decisionList(const Pattern& p, bool base, bool stayman, char d) {
    const Suit a = p.a, b = p.b, c = p.c;
    const Suit check = p.x == kClubs ? c : p.x;  // "shd" checks c, the others the singleton
    const bool sdc = p.a == kSpades && p.b == kDiamonds;
    // S. After their Stayman: the suit their answer did not show.
    if (stayman) {
        if (base) {
            if (d == kSpadeLetter) return leadable(b) ? b : c;
            if (d == kHeartLetter) return leadable(a) ? a : c;
            return c;
        }
        const bool showedOurFirst = (sdc && d == kSpadeLetter) || (!sdc && d == kHeartLetter);
        if (showedOurFirst) {
            if (leadable(c)) return c;
            if (leadable(b)) return b;
        }
        return ruleEleven(p);
    }
    // 1. A three-card run to the jack or better.
    for (Suit u : {a, b, c}) {
        if (r(u, 3) == r(u, 1) - 2 && r(u, 1) != kNoCard && r(u, 3) >= kJack && leadable(u)) return u;
    }
    // 2-3. The king second (ace-king).
    if (!base && sdc) {
        if (r(a, 2) == kKing && r(c, 2) != kKing && r(b, 1) != kAce && leadable(a)) return a;
    } else if (r(b, 2) == kKing && r(a, 2) != kKing && r(c, 1) != kAce && leadable(b)) {
        return b;
    }
    if (r(c, 2) == kKing && r(a, 2) != kKing && r(b, 1) != kAce && leadable(c)) return c;
    // 4-5. Not away from an ace without the king.
    if (r(a, 1) == kAce && r(a, 2) != kKing && r(b, 1) != kAce && r(check, 1) != kAce &&
        leadable(b)) {
        return b;
    }
    if (r(a, 1) != kAce) {
        if (r(b, 1) == kAce && r(check, 1) != kAce && leadable(a)) return a;
        if (r(c, 1) == kAce && r(b, 1) != kAce && leadable(c)) return c;
    }
    // 6-8. The only suit with the ten or better second.
    if (r(a, 2) >= kTen && r(b, 2) <= kNine && r(check, 2) <= kNine && leadable(a)) return a;
    if (r(b, 2) >= kTen && r(a, 2) <= kNine && r(check, 2) <= kNine && leadable(b)) return b;
    if (r(c, 2) >= kTen && r(a, 2) <= kNine && r(b, 2) <= kNine && leadable(c)) return c;
    if (r(c, 2) <= kJack) {
        if (r(a, 1) == kAce && r(b, 1) != kAce && r(b, 1) >= kJack && r(b, 3) <= kNine &&
            !isListedSuit(b)) {
            return b;
        }
        if (r(b, 1) == kAce && r(a, 1) != kAce && r(a, 1) >= kJack && r(a, 3) <= kNine &&
            !isListedSuit(a)) {
            return a;
        }
    }
    const bool bcSmall = r(b, 1) <= kNine && r(c, 1) <= kNine;
    const bool bBroken = r(b, 1) >= kTen && !touch(b) && !touchingFromTen(c);
    if (!base) {
        // 9 in the second form, else 11.
        if (r(a, 1) >= kTen && leadable(a) && (bcSmall || (bBroken && touch(a)))) return a;
        return ruleEleven(p);
    }
    // 9. Touching honours in a beside small or broken b and c.
    if (r(a, 1) >= kTen && leadable(a) && touch(a) && (bcSmall || bBroken)) return a;
    // 10. Beside an ace in c: an unlisted b or a with the ten or better second.
    const auto qualifies10 = [](Suit u) {
        return r(u, 2) >= kTen && r(u, 1) != kAce && !isListedSuit(u);
    };
    if (r(c, 2) <= kJack && r(c, 1) == kAce) {
        if (qualifies10(b)) return b;
        if (qualifies10(a)) return a;
    }
    return ruleEleven(p);
}

}  // namespace

std::string fourCardSuitsPattern() {
    const auto& counts = sharedGlobal().actingHeldCounts;
    const auto four = [&](Suit s) { return counts[s] == 4; };
    if (four(kSpades) && four(kHearts) && four(kDiamonds)) return "shd";
    if (four(kSpades) && four(kHearts) && four(kClubs)) return "shc";
    if (four(kSpades) && four(kDiamonds) && four(kClubs)) return "sdc";
    if (four(kHearts) && four(kDiamonds) && four(kClubs)) return "hdc";
    return "  ";
}

bool unbidSuitLeadableForPattern(std::int32_t suit) {
    if (!inSuitRange(suit) || isListedSuit(suit)) return false;
    const Rank top = r(suit, 1), second = r(suit, 2);
    if (top == kAce) return second >= kTen && (second == kKing || r(suit, 3) == second - 1);
    return second <= kNine;
}

void patternSuitPointsShd(std::int32_t& pa, std::int32_t& pb, std::int32_t& pc, std::int32_t& a,
                          std::int32_t& b, std::int32_t& c) {
    patternPoints(kSpades, kHearts, kDiamonds, pa, pb, pc, a, b, c);
}
void patternSuitPointsShc(std::int32_t& pa, std::int32_t& pb, std::int32_t& pc, std::int32_t& a,
                          std::int32_t& b, std::int32_t& c) {
    patternPoints(kSpades, kHearts, kClubs, pa, pb, pc, a, b, c);
}
void patternSuitPointsSdc(std::int32_t& pa, std::int32_t& pb, std::int32_t& pc, std::int32_t& a,
                          std::int32_t& b, std::int32_t& c) {
    patternPoints(kSpades, kDiamonds, kClubs, pa, pb, pc, a, b, c);
}
void patternSuitPointsHdc(std::int32_t& pa, std::int32_t& pb, std::int32_t& pc, std::int32_t& a,
                          std::int32_t& b, std::int32_t& c) {
    patternPoints(kHearts, kDiamonds, kClubs, pa, pb, pc, a, b, c);
}

std::int32_t chooseLeadFromFourFourFourOne() {
    CurSuitGuard keep;
    const std::string name = fourCardSuitsPattern();
    const Pattern* pattern = nullptr;
    for (const Pattern& p : kPatterns) {
        if (name == p.name) pattern = &p;
    }
    if (pattern == nullptr) return 0;
    const Pattern& p = *pattern;
    const bool base = p.a == kSpades && p.b == kHearts;
    const Suit candidate =
        decisionList(p, base, theirSideBidStayman() != 0, theirSavedCallD(kCallStrain));
    if (candidate != 0) return candidate;

    // The end step: c from touching honours when a holds no points; else the most points,
    // the earlier suit on a tie.
    const Suit a = p.a, b = p.b, c = p.c;
    std::int32_t pa = 0, pb = 0, pc = 0, sa = 0, sb = 0, sc = 0;
    p.points(pa, pb, pc, sa, sb, sc);
    if (pa == 0 && r(c, 1) >= kTen && leadable(c) && r(a, 1) >= kTen &&
        (r(b, 1) <= kNine || (!touch(a) && (r(b, 1) <= kNine || !touch(b)) && touch(c)))) {
        return c;
    }
    if (pa >= pb && pa >= pc) return a;
    return pb >= pc ? b : c;
}
