// SPDX-License-Identifier: MIT
// Feeds any bytes to the integer conversion, and, as a player's entry, to one
// judged guess at the level the first byte picks. Aborts where a result breaks
// the rules; the sanitizers report everything else.
#include "fake_window.h"
#include "game.h"
#include "integer_conversion.h"
#include "levels.h"
#include "random_source.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void convert(const std::string &text)
{
    try {
        const std::int32_t value = toInteger(text);
        if (toInteger(std::to_string(value)) != value)
            std::abort();
    } catch (const ConversionError &error) {
        if (error.message() != "'" + text + "' is not a valid integer value")
            std::abort();
    }
}

void judge(std::uint8_t levelByte, const std::string &entry)
{
    FakeWindow window;
    window.tab = 0;
    window.entry = entry;
    ClockSeededRandom random([levelByte] { return std::uint64_t{levelByte}; });
    Game game(window, random);
    game.selectLevel(kLevels[levelByte % kLevels.size()]);
    game.newGame();
    try {
        game.game();
    } catch (const ConversionError &) {
        return;
    }
    const GameState &state = game.state();
    if (state.placed + state.misplaced > static_cast<int>(state.secretText.size()) || state.attempts > 1)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    convert(text);
    if (size > 0)
        judge(data[0], text.substr(1));
    return 0;
}
