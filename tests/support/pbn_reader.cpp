/*
 * Reads PBN text line by line into game records that a test can replay. Each line first loses its
 * commentary, then is taken as a blank line, a tag, or a row of the section the last tag opened.
 * Tags are only collected while a game is being read; when a blank line or the end of the text
 * closes the game, the required ones are interpreted together and the auction is completed with
 * passes. The helpers report trouble as an optional message, where no value means success, and the
 * first message stops the reading.
 */
#include "tests/support/pbn_reader.h"

#include <cctype>
#include <optional>

#include "tests/support/deal_fixture.h"

namespace {

// The position is the seat number, North 1 to West 4, with a filler at 0.
constexpr std::string_view kSeatLetters = "?NESW";
// Used only to test whether a letter is a rank; the position is not the engine's rank number,
// hence no filler.
constexpr std::string_view kRankLetters = "23456789TJQKA";
constexpr std::string_view kSuitLetters = "SHDC";

// Accepts exactly one capital letter. Empty text, longer text and the filler "?" itself all give
// kNoSeat.
Seat seatFromText(std::string_view text) {
    if (text.size() != 1) return kNoSeat;
    const std::size_t seat = kSeatLetters.find(text[0]);
    return seat == std::string_view::npos || seat == 0 ? kNoSeat : static_cast<Seat>(seat);
}

std::vector<std::string> wordsOf(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    // The cast to unsigned char is needed because isspace is undefined for negative char values.
    // Trailing blanks leave i equal to start, so no empty word is added.
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        const std::size_t start = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i > start) words.emplace_back(line.substr(start, i - start));
    }
    return words;
}

// A PBN call ("Pass", "X", "XX", "1C" .. "7NT") as the record keeps it; nothing for no call.
std::optional<std::string> recordCall(const std::string& call) {
    if (call == "Pass") return "P";
    if (call == "X") return "Db";
    if (call == "XX") return "RD";
    if (call.size() < 2 || call[0] < '1' || call[0] > '7') return std::nullopt;
    // A bid becomes its digit and a small strain letter: "4H" gives "4h" and "1NT" gives "1t". No
    // caller letter is added.
    const std::string strain = call.substr(1);
    if (strain == "NT") return call.substr(0, 1) + "t";
    if (strain.size() == 1 && std::string_view("CDHS").find(strain[0]) != std::string_view::npos) {
        return call.substr(0, 1) + static_cast<char>(std::tolower(strain[0]));
    }
    return std::nullopt;
}

bool isPbnCard(const std::string& card) {
    // The suit comes first, as in "SA"; a ten must be written "T", since "S10" has three
    // characters.
    return card.size() == 2 && kSuitLetters.find(card[0]) != std::string_view::npos &&
           kRankLetters.find(card[1]) != std::string_view::npos;
}

// "AP": passes until three follow the last bid or double, or four when there is none.
void passOut(std::vector<std::string>& auction) {
    // Each round recounts the passes at the end and adds at most one. After "1h P" two are added;
    // "P P" has no bid, so it grows to four. An auction already complete is unchanged, which lets
    // finishGame call this again after "AP".
    for (;;) {
        std::size_t passes = 0;
        while (passes < auction.size() && auction[auction.size() - 1 - passes] == "P") ++passes;
        const bool called = passes < auction.size();
        if (passes >= (called ? 3u : 4u)) return;
        auction.emplace_back("P");
    }
}

// The contract tag: "Pass", or level, strain and "X" or "XX".
std::optional<std::string> readContract(const std::string& text, PbnGameRecord& game) {
    if (text == "Pass") {
        game.level = 0;
        return std::nullopt;
    }
    std::string rest = text;
    game.factor = 1;
    // "XX" must be tried before "X", since "4SXX" ends in both. That text gives factor 4 and
    // leaves "4S", which is then read as level 4 and strain 's'.
    if (rest.size() > 2 && rest.compare(rest.size() - 2, 2, "XX") == 0) {
        game.factor = 4;
        rest.resize(rest.size() - 2);
    } else if (rest.size() > 1 && rest.back() == 'X') {
        game.factor = 2;
        rest.pop_back();
    }
    const std::optional<std::string> call = recordCall(rest);
    if (!call || call->size() != 2) return "the contract \"" + text + "\" is no contract";
    game.level = (*call)[0] - '0';
    game.strain = (*call)[1];
    return std::nullopt;
}

// The tags every replayed game needs, read into their fields.
std::optional<std::string> readTags(PbnGameRecord& game) {
    // A pointer keeps an absent tag (null) apart from a tag with an empty value.
    const auto tagOf = [&game](const char* name) -> const std::string* {
        const auto it = game.tags.find(name);
        return it == game.tags.end() ? nullptr : &it->second;
    };
    // Once this loop has passed, the four tags can be dereferenced below without a further test.
    for (const char* name : {"Dealer", "Vulnerable", "Deal", "Contract"}) {
        if (!tagOf(name)) return std::string("the tag ") + name + " is missing";
    }
    game.dealer = seatFromText(*tagOf("Dealer"));
    if (game.dealer == kNoSeat) return "the dealer \"" + *tagOf("Dealer") + "\" is no seat";
    const std::string& vulnerable = *tagOf("Vulnerable");
    if (vulnerable == "None" || vulnerable == "Love" || vulnerable == "-") {
    } else if (vulnerable == "NS") {
        game.nsVulnerable = true;
    } else if (vulnerable == "EW") {
        game.ewVulnerable = true;
    } else if (vulnerable == "All" || vulnerable == "Both") {
        game.nsVulnerable = game.ewVulnerable = true;
    } else {
        return "the vulnerability \"" + vulnerable + "\" is unknown";
    }
    game.deal = *tagOf("Deal");
    // parsePbnDeal would fill a hand written "-" with the remaining cards, but a replay needs the
    // cards really held, so such a deal is refused first.
    if (game.deal.find('-') != std::string::npos) return "the deal has a hand not given";
    const std::string dealError = parsePbnDeal(game.deal, game.hands);
    if (!dealError.empty()) return dealError;
    if (auto error = readContract(*tagOf("Contract"), game)) return error;
    // A passed-out game has level 0 and needs neither declarer nor result.
    if (game.level > 0) {
        const std::string* declarer = tagOf("Declarer");
        game.declarer = declarer ? seatFromText(*declarer) : kNoSeat;
        if (game.declarer == kNoSeat) return "a contract without a declarer";
        const std::string* result = tagOf("Result");
        // An absent or empty result is accepted and leaves game.result as it was.
        if (result && !result->empty()) {
            const std::string& r = *result;
            // Length and digits are tested before stoi, so it cannot throw here; "13" is accepted
            // and "14" refused.
            if (r.empty() || r.size() > 2 ||
                r.find_first_not_of("0123456789") != std::string::npos || std::stoi(r) > 13) {
                return "the result \"" + r + "\" is not a count of tricks";
            }
            game.result = std::stoi(r);
        }
    }
    return std::nullopt;
}

}  // namespace

PbnReading readPbnGames(std::string_view text) {
    PbnReading reading;
    PbnGameRecord game;
    bool inGame = false;
    enum class Section { None, Auction, Play } section = Section::None;
    bool sectionEnded = false;
    int lineNumber = 0;
    // Holds lineNumber by reference, so the message names the line being read at the moment of
    // failure. The games finished before it stay in the returned reading.
    const auto fail = [&reading, &lineNumber](const std::string& what) {
        reading.error = "line " + std::to_string(lineNumber) + ": " + what;
        return reading;
    };
    // Does nothing between games, so several blank lines in a row are harmless. A game whose tags
    // fail is not added. The fresh record matters: with the old tags kept, the next game's first
    // repeated tag would be refused as given twice.
    const auto finishGame = [&]() -> std::optional<std::string> {
        if (!inGame) return std::nullopt;
        if (auto error = readTags(game)) return error;
        passOut(game.auction);
        reading.games.push_back(game);
        game = PbnGameRecord{};
        inGame = false;
        section = Section::None;
        return std::nullopt;
    };

    std::size_t start = 0;
    bool inComment = false;
    // The comparison includes the end itself, so text ending in a newline yields one last empty
    // line, which closes the game; empty text gives no games and no error.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(start, end - start));
        start = end + 1;
        ++lineNumber;
        // Without this a blank line in a file with CRLF endings would not be empty and would not
        // end its game.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Commentary in braces, perhaps over several lines; lines of escapes ('%').
        const bool commentaryOnLine = inComment || line.find('{') != std::string::npos;
        if (inComment) {
            const std::size_t close = line.find('}');
            // The whole line is commentary, even a blank one, so blank lines inside braces do not
            // end the game.
            if (close == std::string::npos) continue;
            line.erase(0, close + 1);
            inComment = false;
        }
        // Tested after open commentary is dealt with, so a '%' line inside braces can still close
        // them, and before the search for new braces, so a '{' on an escape line opens nothing.
        if (!line.empty() && line[0] == '%') continue;
        // From "1H {a} Pass {b" this keeps the two calls and marks the next line as commentary.
        // Braces do not nest: the first '}' closes.
        for (std::size_t open = line.find('{'); open != std::string::npos; open = line.find('{')) {
            const std::size_t close = line.find('}', open);
            if (close == std::string::npos) {
                line.erase(open);
                inComment = true;
                break;
            }
            line.erase(open, close - open + 1);
        }
        if (wordsOf(line).empty()) {
            // A blank line ends the game (a line of commentary alone does not).
            if (line.empty() && !inComment && !commentaryOnLine) {
                if (auto error = finishGame()) return fail(*error);
            }
            continue;
        }
        if (line[0] == '[') {
            const std::size_t space = line.find(' ');
            const std::size_t quote = line.find('"');
            const std::size_t closeQuote =
                quote == std::string::npos ? std::string::npos : line.find('"', quote + 1);
            if (space == std::string::npos || quote == std::string::npos ||
                closeQuote == std::string::npos ||
                line.find(']', closeQuote) == std::string::npos) {
                return fail("the tag \"" + line + "\" is cut short");
            }
            // For [Dealer "N"] the space is at 7 and the quotes at 8 and 10, giving the six
            // letters of the name and the one-letter value.
            const std::string name = line.substr(1, space - 1);
            const std::string value = line.substr(quote + 1, closeQuote - quote - 1);
            if (game.tags.count(name)) return fail("the tag " + name + " is given twice");
            game.tags[name] = value;
            inGame = true;
            // Any tag closes the open section; only Auction and Play open a new one.
            section = Section::None;
            sectionEnded = false;
            if (name == "Auction") {
                section = Section::Auction;
                // The seat is only checked to be valid here; the calls are stored in order without
                // their callers.
                if (seatFromText(value) == kNoSeat) return fail("the auction starts at no seat");
            } else if (name == "Play") {
                section = Section::Play;
                game.openingLeader = seatFromText(value);
                if (game.openingLeader == kNoSeat) return fail("the play starts at no seat");
            }
            continue;
        }
        const std::vector<std::string> words = wordsOf(line);
        switch (section) {
            case Section::None:
                return fail("\"" + line + "\" is neither a tag nor part of a section");
            case Section::Auction:
                for (const std::string& word : words) {
                    // Skipped before the test for the end, so notes may still follow "*" or "AP".
                    if (word[0] == '=' || word[0] == '$') continue;  // notes and annotations
                    if (sectionEnded) return fail("a call after the end of the auction");
                    if (word == "*") {
                        // An auction stopped by "*" gets its missing passes when the game is
                        // finished.
                        sectionEnded = true;
                    } else if (word == "AP") {
                        passOut(game.auction);
                        sectionEnded = true;
                    } else if (const auto call = recordCall(word)) {
                        game.auction.push_back(*call);
                    } else {
                        return fail("\"" + word + "\" is no call");
                    }
                }
                break;
            case Section::Play: {
                if (words.size() == 1 && words[0] == "*") {
                    sectionEnded = true;
                    break;
                }
                if (sectionEnded) return fail("a trick after the end of the play");
                if (words.size() != 4)
                    return fail("a trick of " + std::to_string(words.size()) +
                                " columns, not four");
                std::array<std::string, 4> trick;
                for (std::size_t k = 0; k < 4; ++k) {
                    // A "-" keeps its column, so a card not given does not shift the others to the
                    // wrong seat.
                    if (words[k] != "-" && !isPbnCard(words[k])) {
                        return fail("\"" + words[k] + "\" is no card");
                    }
                    trick[k] = words[k];
                }
                if (game.tricks.size() == 13) return fail("more than thirteen tricks");
                game.tricks.push_back(trick);
                break;
            }
        }
    }
    // Text without a final newline closes its last game here, and an error then names the line
    // after the last.
    ++lineNumber;
    if (auto error = finishGame()) return fail(*error);
    return reading;
}

// Columns run clockwise from the opening leader for every trick, whoever leads it. With West (4)
// leading, North (1) is in column (1 - 4 + 4) % 4 = 1. Adding 4 keeps the remainder from going
// negative, and -1 answers for a value that is no seat.
int pbnPlayColumn(Seat openingLeader, Seat seat) {
    if (openingLeader < kNorth || openingLeader > kWest || seat < kNorth || seat > kWest) return -1;
    return (seat - openingLeader + 4) % 4;
}
