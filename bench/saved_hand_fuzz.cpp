// Feeds randomly damaged saved-hand files to the loader: each file is read and checked as the
// replay window reads it, and dealt into the record only when it holds a whole deal. A refused
// file must leave the record as it was; an accepted one must hold 52 distinct cards, thirteen
// to a seat. A second round damages the read values directly (past the file's types) and
// checks that the record's guard refuses every deal that is not whole.
//
//   trumpwell-saved-hand-fuzz [files] [seed]     (default 100000 files, seed 1)
//
// It exits non-zero when a check failed. Times are the processor's (a loaded machine does
// not make a file look slow); the slowest file tells whether some damage makes reading hang.
#include <QByteArray>
#include <QString>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "engine/core/global.h"
#include "ui/logic/saved_hand.h"
#include "ui/platform/plist.h"
#include "ui/shell/main_window/saved_hand_file.h"

namespace {

using Clock = std::chrono::steady_clock;

// The parts of the record a load writes.
struct RecordImage {
    DealTable dealtHands;
    Table1<TheDeckRec, 52> deck;
    std::int32_t dealerSeat;
    Flag nsVulnerable;
    Flag ewVulnerable;
    std::int32_t savedHandFocus;
    Flag newDealReady;
    Flag freshHandMark;

    static RecordImage take() {
        const AGlobal& g = sharedGlobal();
        return {g.dealtHands,     g.deck,         g.dealerSeat,    g.nsVulnerable,
                g.ewVulnerable,   g.savedHandFocus, g.newDealReady, g.freshHandMark};
    }
    void restore() const {
        AGlobal& g = sharedGlobal();
        g.dealtHands = dealtHands;
        g.deck = deck;
        g.dealerSeat = dealerSeat;
        g.nsVulnerable = nsVulnerable;
        g.ewVulnerable = ewVulnerable;
        g.savedHandFocus = savedHandFocus;
        g.newDealReady = newDealReady;
        g.freshHandMark = freshHandMark;
    }
    bool operator==(const RecordImage& other) const {
        return dealtHands == other.dealtHands && deck == other.deck &&
               dealerSeat == other.dealerSeat && nsVulnerable == other.nsVulnerable &&
               ewVulnerable == other.ewVulnerable && savedHandFocus == other.savedHandFocus &&
               newDealReady == other.newDealReady && freshHandMark == other.freshHandMark;
    }
};

// A whole deal from the generator.
ui_logic::SavedHand randomHand(std::mt19937& random) {
    std::array<int, 52> deck{};
    std::iota(deck.begin(), deck.end(), 0);
    std::shuffle(deck.begin(), deck.end(), random);
    ui_logic::SavedHand hand;
    hand.name = "Fuzz deal";
    hand.dealer = static_cast<long long>(random() % 4 + 1);
    hand.vulNs = random() % 2 != 0;
    hand.vulEw = random() % 2 != 0;
    hand.focus = static_cast<long long>(random() % 6 + 1);
    hand.partScoreNs = 0;
    for (std::size_t seat = 0; seat < 4; ++seat) {
        for (std::size_t k = 0; k < 13; ++k) {
            const int card = deck[seat * 13 + k];
            hand.hands[seat][k] = {card % 13 + 1, card / 13 + 1, static_cast<long long>(seat + 1)};
        }
    }
    return hand;
}

// Pieces of property lists that damage a file in the ways that matter: wrong types, huge or
// negative numbers, unbalanced or deeply nested elements, entities.
const std::vector<QByteArray> kTokens = {
    "<integer>99999999999999999999</integer>", "<integer>-1</integer>", "<integer>0</integer>",
    "<integer>14</integer>", "<integer>5</integer>", "<integer>9223372036854775807</integer>",
    "<real>1e308</real>", "<real>nan</real>", "<string>13</string>", "<true/>", "<false/>",
    "<array>", "</array>", "<dict>", "</dict>", "<key>Hand 1</key>", "<key>CardNums</key>",
    "<key>Dealer</key>", "<data>AAAA</data>", "<date>2020-01-01T00:00:00Z</date>", "&amp;",
    "<!ENTITY a \"aaaaaaaa\">", "&a;", "<![CDATA[x]]>", "\xff\xfe", "<", ">", "\0",
    "<array><array><array><array><array><array><array><array>",
};

QByteArray damage(QByteArray bytes, std::mt19937& random) {
    const int changes = static_cast<int>(random() % 8) + 1;
    for (int change = 0; change < changes && !bytes.isEmpty(); ++change) {
        const auto at = static_cast<qsizetype>(random() % static_cast<std::uint32_t>(bytes.size()));
        const auto span = static_cast<qsizetype>(random() % 64) + 1;
        switch (random() % 8) {
            case 0:  // a byte flipped
                bytes[at] = static_cast<char>(bytes[at] ^ static_cast<char>(1 << (random() % 8)));
                break;
            case 1:  // a run removed
                bytes.remove(at, span);
                break;
            case 2:  // a run doubled
                bytes.insert(at, bytes.mid(at, span));
                break;
            case 3:  // cut short
                bytes.truncate(at);
                break;
            case 4:  // a foreign token
                bytes.insert(at, kTokens[random() % kTokens.size()]);
                break;
            case 5: {  // a digit changed
                const qsizetype digit = bytes.indexOf("<integer>", at);
                if (digit >= 0 && digit + 9 < bytes.size()) {
                    bytes[digit + 9] = static_cast<char>('0' + random() % 10);
                }
                break;
            }
            case 6: {  // a card dictionary moved to another hand
                const qsizetype from = bytes.indexOf("<dict>", at);
                const qsizetype end = from >= 0 ? bytes.indexOf("</dict>", from) : -1;
                if (end > from) {
                    const QByteArray card = bytes.mid(from, end + 7 - from);
                    bytes.remove(from, card.size());
                    const auto to =
                        static_cast<qsizetype>(random() % static_cast<std::uint32_t>(bytes.size()));
                    bytes.insert(to, card);
                }
                break;
            }
            default:  // random bytes
                for (qsizetype k = 0; k < span && at + k < bytes.size(); ++k) {
                    bytes[at + k] = static_cast<char>(random());
                }
                break;
        }
    }
    return bytes;
}

// A whole deal as the record holds it after a load.
bool recordHoldsWholeDeal() {
    const AGlobal& g = sharedGlobal();
    std::array<bool, 52> seen{};
    for (std::size_t seat = 1; seat <= 4; ++seat) {
        for (std::size_t k = 1; k <= 13; ++k) {
            const TheDeckRec& card = g.dealtHands[seat][k];
            if (card.rank < 1 || card.rank > 13 || card.suit < 1 || card.suit > 4) return false;
            const auto index = static_cast<std::size_t>(13 * (card.suit - 1) + card.rank - 1);
            if (seen[index]) return false;
            seen[index] = true;
        }
    }
    return g.dealerSeat >= 1 && g.dealerSeat <= 4;
}

long long randomValue(std::mt19937_64& random) {
    switch (random() % 4) {
        case 0:
            return static_cast<long long>(random());
        case 1:
            return static_cast<long long>(random() % 20) - 3;
        default:
            return static_cast<long long>(random() % 13) + 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const long files = argc > 1 ? std::max(1L, std::atol(argv[1])) : 100000;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atol(argv[2])) : 1U;
    std::mt19937 random(seed);

    // The record holds a deal of its own before any file is read.
    {
        std::mt19937 first(seed ^ 0x5eedU);
        ui_logic::dealSavedHandIntoRecord(randomHand(first), 1);
    }
    const RecordImage before = RecordImage::take();

    // Whole files of many deals, each damaged afresh many times over.
    std::vector<QByteArray> originals;
    for (int k = 0; k < 256; ++k) {
        originals.push_back(
            platform::plist::serialize(saved_hand_file::toPropertyList(randomHand(random))));
    }

    long accepted = 0, refused = 0, failures = 0;
    double slowest = 0;
    const auto start = Clock::now();
    const std::clock_t cpuStart = std::clock();
    for (long n = 0; n < files; ++n) {
        const QByteArray bytes = damage(originals[random() % originals.size()], random);
        const std::clock_t fileStart = std::clock();
        const std::optional<ui_logic::SavedHand> hand = saved_hand_file::parse(bytes);
        const bool dealt = hand && ui_logic::dealSavedHandIntoRecord(*hand, 1);
        slowest = std::max(slowest, static_cast<double>(std::clock() - fileStart) / CLOCKS_PER_SEC);
        if (dealt) {
            ++accepted;
            if (!recordHoldsWholeDeal()) {
                ++failures;
                std::fprintf(stderr, "file %ld: accepted but the deal is not whole\n", n);
            }
            before.restore();
        } else {
            ++refused;
            if (!(RecordImage::take() == before)) {
                ++failures;
                std::fprintf(stderr, "file %ld: refused but the record changed\n", n);
                before.restore();
            }
        }
    }
    const double fileSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    const double cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;

    // Damaged values past the file's types, straight to the record's guard.
    std::mt19937_64 values(seed);
    long guardAccepted = 0, guardRefused = 0;
    for (long n = 0; n < files; ++n) {
        ui_logic::SavedHand hand = randomHand(random);
        const int changes = static_cast<int>(values() % 4);
        for (int change = 0; change < changes; ++change) {
            ui_logic::SavedHandCard& card = hand.hands[values() % 4][values() % 13];
            switch (values() % 5) {
                case 0: card.rank = randomValue(values); break;
                case 1: card.suit = randomValue(values); break;
                case 2: card.seat = randomValue(values); break;
                case 3: hand.dealer = randomValue(values); break;
                default: hand.focus = randomValue(values); break;
            }
        }
        const bool fault = ui_logic::savedHandFault(hand).has_value();
        const bool dealt = ui_logic::dealSavedHandIntoRecord(hand, 1);
        if (dealt == fault) {
            ++failures;
            std::fprintf(stderr, "value round %ld: the guard answered %d for a hand %s\n", n,
                         dealt, fault ? "with a fault" : "without fault");
        }
        if (dealt) {
            ++guardAccepted;
            if (!recordHoldsWholeDeal()) ++failures;
            before.restore();
        } else {
            ++guardRefused;
            if (!(RecordImage::take() == before)) {
                ++failures;
                before.restore();
            }
        }
    }

    std::printf("damaged files: %ld (seed %u), accepted %ld, refused %ld\n", files, seed, accepted,
                refused);
    std::printf("time: %.1f s (%.1f s of processor), %.0f us of processor a file, slowest "
                "file %.1f ms of processor\n",
                fileSeconds, cpuSeconds, 1e6 * cpuSeconds / static_cast<double>(files),
                1e3 * slowest);
    std::printf("damaged values: %ld, accepted %ld, refused %ld\n", files, guardAccepted,
                guardRefused);
    std::printf("failures: %ld\n", failures);
    return failures == 0 ? 0 : 1;
}
