// SPDX-License-Identifier: MIT
#include "generators.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <numeric>
#include <random>

namespace {

using rc::Gen;
namespace gen = rc::gen;

std::string digitsOf(std::int64_t number)
{
    return std::to_string(number);
}

// A number of `count` digits whose digits all differ, first digit not 0;
// shrinks towards the smallest.
Gen<std::string> distinctDigits(int count)
{
    // Seed 0 skips the shuffle and swaps the first two digits, giving the smallest such number;
    // for count 3 that is "102". Any other seed shuffles with its own engine, reshuffling until
    // the first digit is not '0'. A count above 10 yields only 10 digits.
    return gen::map(gen::inRange(0, 1 << 20), [count](int seed) {
        std::string digits = "0123456789";
        if (seed != 0) {
            std::mt19937 engine(static_cast<unsigned>(seed));
            do
                std::shuffle(digits.begin(), digits.end(), engine);
            while (digits[0] == '0');
        } else {
            std::swap(digits[0], digits[1]);
        }
        return digits.substr(0, static_cast<std::size_t>(count));
    });
}

// The length runs from low to high inclusive. Each character is a digit, and leading zeros are
// allowed, because the upper bounds given to inRange are exclusive.
Gen<std::string> anyDigits(int low, int high)
{
    return gen::mapcat(gen::inRange(low, high + 1), [](int count) {
        return gen::container<std::string>(static_cast<std::size_t>(count), gen::inRange('0', static_cast<char>('9' + 1)));
    });
}

// Eight characters hold any 32-bit value in base 16. to_chars writes no leading zeros and uses
// lowercase, so 255 gives "ff", or "FF" when upper is set.
std::string hexOf(std::uint32_t value, bool upper)
{
    std::array<char, 8> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value, 16).ptr;
    std::string text(digits.data(), end);
    if (upper)
        std::transform(text.begin(), text.end(), text.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Adds 0 to 2 blanks before the text and 0 or 1 after it.
Gen<std::string> blanksAround(Gen<std::string> inner)
{
    return gen::map(gen::tuple(gen::inRange(0, 3), inner, gen::inRange(0, 2)), [](const auto &parts) {
        return std::string(static_cast<std::size_t>(std::get<0>(parts)), ' ') + std::get<1>(parts)
            + std::string(static_cast<std::size_t>(std::get<2>(parts)), ' ');
    });
}

} // namespace

// Draws are offsets from level.low, taken in [0, span). For level 1 (10 to 99) the span is 89, and
// 2 digits are counted.
Gen<std::vector<std::int32_t>> drawsForLevel(int levelNumber)
{
    const model::Level &level = model::level(levelNumber);
    const std::int32_t span = level.high - level.low;
    const int count = static_cast<int>(digitsOf(level.low).size());
    const Gen<std::int32_t> anyDraw = gen::inRange<std::int32_t>(0, span);
    // Builds a number with as many digits as low, all equal to the digit. For digit 3 at level 1,
    // that is 33, giving draw 23. Digit 9 gives 99, draw 89, which the clamp below turns into 88,
    // meaning 98.
    const Gen<std::int32_t> repeatedDraw = gen::map(gen::inRange(1, 10), [&level](int digit) {
        return static_cast<std::int32_t>(std::stoi(std::string(digitsOf(level.low).size(), static_cast<char>('0' + digit))))
            - level.low;
    });
    // The distinct digits have the same count as low and a non-zero lead, so the number lies
    // within the level, below its all-nines top. At level 2, "102" gives draw 2. The clamp never
    // changes it, so the last draw's digits always differ and every list yields a secret.
    const Gen<std::int32_t> goodDraw =
        gen::map(distinctDigits(count), [&level](const std::string &digits) { return std::stoi(digits) - level.low; });
    // Zero to two leading draws, each arbitrary twice as often as repeated, come before the good
    // draw. An arbitrary draw whose digits differ becomes the secret before it.
    return gen::map(
        gen::pair(gen::mapcat(gen::inRange(0, 3),
                              [=](int n) {
                                  return gen::container<std::vector<std::int32_t>>(
                                      static_cast<std::size_t>(n), gen::weightedOneOf<std::int32_t>({{2, anyDraw}, {1, repeatedDraw}}));
                              }),
                  goodDraw),
        [span](const std::pair<std::vector<std::int32_t>, std::int32_t> &parts) {
            std::vector<std::int32_t> draws = parts.first;
            draws.push_back(parts.second);
            // The top of the range is one past the last draw (all its digits are equal).
            for (std::int32_t &draw : draws)
                draw = std::clamp<std::int32_t>(draw, 0, span - 1);
            return draws;
        });
}

Gen<std::string> entryText(const model::Window &window, bool longTexts)
{
    const model::Level &level = model::level(window.level);
    const int count = static_cast<int>(digitsOf(level.low).size());
    const std::string secret = window.gameRuns ? digitsOf(window.secret) : digitsOf(level.low);

    const Gen<std::string> inRange = gen::map(gen::inRange<std::int32_t>(level.low, level.high + 1), digitsOf);
    const Gen<std::string> edges = gen::element(digitsOf(level.low), digitsOf(level.high), digitsOf(level.low - 1),
                                                digitsOf(std::int64_t{level.high} + 1), std::string("0"));
    // Shuffles the secret's digits. On every third seed, one position is overwritten with seed %
    // 10, so the result may repeat a digit or start with 0. Seed 12 on four digits sets position 0
    // to '2'.
    const Gen<std::string> nearSecret = gen::map(gen::inRange(0, 1 << 16), [secret](int seed) {
        std::string digits = secret;
        std::mt19937 engine(static_cast<unsigned>(seed));
        std::shuffle(digits.begin(), digits.end(), engine);
        if (seed % 3 == 0)
            digits[static_cast<std::size_t>(seed) % digits.size()] = static_cast<char>('0' + seed % 10);
        return digits;
    });
    const Gen<std::string> distinct = distinctDigits(count);
    const Gen<std::string> wrongLength = anyDigits(1, 11);
    // One to eight copies of a single digit.
    const Gen<std::string> repeated = gen::map(gen::pair(gen::inRange(1, 9), gen::inRange('0', static_cast<char>('9' + 1))),
                                               [](const std::pair<int, char> &p) {
                                                   return std::string(static_cast<std::size_t>(p.first), p.second);
                                               });
    // Builds sign, prefix, 0 to 2 padding zeros, then hex digits, for example "-0x00ff". The value
    // lies in [low, high + 1] or is any 32-bit value. Three of the five sign entries are empty.
    const Gen<std::string> hex = gen::map(
        gen::tuple(gen::element<std::string>("$", "0x", "0X", "x", "X"),
                   gen::oneOf(gen::inRange<std::uint32_t>(static_cast<std::uint32_t>(level.low),
                                                          static_cast<std::uint32_t>(level.high) + 2),
                              gen::arbitrary<std::uint32_t>()),
                   gen::arbitrary<bool>(), gen::inRange(0, 3), gen::element<std::string>("", "", "", "-", "+")),
        [](const std::tuple<std::string, std::uint32_t, bool, int, std::string> &parts) {
            const std::uint32_t value = std::get<1>(parts);
            return std::get<4>(parts) + std::get<0>(parts) + std::string(static_cast<std::size_t>(std::get<3>(parts)), '0')
                + hexOf(value, std::get<2>(parts));
        });
    // Prefixes doubled signs and a sign followed by a blank, which the model's convert rejects.
    const Gen<std::string> signed_ = gen::map(
        gen::pair(gen::element<std::string>("+", "-", "+-", "--", "-+", "+ "), gen::oneOf(inRange, distinct)),
        [](const std::pair<std::string, std::string> &p) { return p.first + p.second; });
    // The model's convert skips only leading blanks, and judge compares the whole entry with the
    // cheat word. So a trailing blank makes even an in-range number or the cheat word invalid.
    const Gen<std::string> blanks = blanksAround(gen::oneOf(inRange, distinct, gen::just(std::string(model::kCheatWord))));
    const Gen<std::string> words = gen::element<std::string>(
        "", " ", "abc", "абв", "12a", "1 2", "+", "-", "$", "0x", "x", "$g", "0x-1", "1e3", "1.5", "1,5", "Zulbak",
        "ZULBAK", "zulbak ", " zulbak", "zulbakzulbak", "'", "<b>1</b>", "%s", "\\", "ё", "Цифрянка", "２３４");
    const Gen<std::string> printable =
        gen::container<std::string>(gen::inRange(' ', static_cast<char>('~' + 1)));
    // Decimal and hexadecimal texts just inside and just outside 32 bits, plus zero-padded and
    // signed zeros.
    const Gen<std::string> edgesOf32Bits = gen::element<std::string>(
        "2147483647", "2147483648", "-2147483648", "-2147483649", "99999999999", "$7FFFFFFF", "$80000000",
        "-$80000000", "$FFFFFFFF", "$100000000", "$000000001", "0x0000000FF", "-0", "+0", "00000000000000000000");

    // Weights total 26 here. A number in range is thus chosen 6 times in 26 while no game runs.
    std::vector<std::pair<std::uint32_t, Gen<std::string>>> choices{
        {6, inRange}, {3, distinct}, {2, edges}, {2, wrongLength}, {2, repeated}, {2, hex}, {2, signed_},
        {2, blanks}, {2, words}, {1, printable}, {1, edgesOf32Bits}, {1, gen::just(std::string(model::kCheatWord))},
    };
    // Only while a game runs does window.secret hold the number being guessed. These add 8 to the
    // weights.
    if (window.gameRuns) {
        choices.push_back({3, gen::just(secret)});
        choices.push_back({5, nearSecret});
    }
    if (longTexts) {
        // Pads an in-range number to 10,000 characters with leading zeros or blanks, or with
        // trailing 'z's. Otherwise it gives 10,000 sevens.
        const Gen<std::string> tenThousand = gen::map(
            gen::pair(gen::element(0, 1, 2, 3), inRange), [](const std::pair<int, std::string> &p) {
                constexpr std::size_t length = 10000;
                switch (p.first) {
                case 0: return std::string(length - p.second.size(), '0') + p.second;
                case 1: return std::string(length - p.second.size(), ' ') + p.second;
                case 2: return std::string(length, '7');
                default: return p.second + std::string(length - p.second.size(), 'z');
                }
            });
        choices.push_back({2, tenThousand});
    }
    // Each choice as often as its weight; shrinking leans towards the first.
    std::vector<Gen<std::string>> weighted;
    // Each generator is repeated weight times, and an index is then drawn uniformly across all the
    // copies.
    for (const auto &[weight, choice] : choices)
        weighted.insert(weighted.end(), weight, choice);
    return gen::mapcat(gen::inRange<std::size_t>(0, weighted.size()),
                       [weighted](std::size_t i) { return weighted[i]; });
}

// Texts of up to 60 characters are quoted whole, with '"' and '\' escaped. Longer ones show their
// first 20 characters escaped, then a quoted marker with the length, then their last 20.
std::string shown(const std::string &text)
{
    std::string quoted;
    for (const char c : text.size() <= 60 ? text : text.substr(0, 20)) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    if (text.size() > 60)
        quoted += "\"…(" + std::to_string(text.size()) + " characters)…\"" + text.substr(text.size() - 20);
    return "\"" + quoted + "\"";
}
