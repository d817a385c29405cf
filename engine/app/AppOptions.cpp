/*
 * Turns the argument list into an AppOptions, left to right, stopping at the first fault. The two
 * lambdas in parse() share the index i and the error text: value() takes the argument after the
 * flag, and number() builds on it. A flag given twice keeps its last value.
 */
#include "engine/app/AppOptions.h"

#include <charconv>

namespace engine {

namespace {
bool parse_u64(const std::string& s, uint64_t& out) {
    if (s.empty()) return false;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars stops at the first character that doesn't fit, so the end must be reached too:
    // "12x" fails on that, while "-1" or a number past 64 bits fails through ec.
    return ec == std::errc{} && ptr == s.data() + s.size();
}
}  // namespace

const char* AppOptions::usage() {
    return "usage: tulvar [--headless] [--ticks N] [--data-dir DIR] [--seed S] [--input FILE] "
           "[--screenshot FILE.png] [--dump-state FILE]";
}

std::optional<AppOptions> AppOptions::parse(const std::vector<std::string>& args,
                                            std::string& error) {
    AppOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            // An empty argument counts as missing, but one that starts with dashes is taken:
            // --input --headless makes "--headless" the file name.
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = "missing value for " + a;
                return false;
            }
            // Moves i on so the loop doesn't read the value as a flag; a still refers to the flag,
            // which number() needs for its error text.
            out = args[++i];
            return true;
        };
        auto number = [&](std::optional<uint64_t>& out) {
            std::string s;
            if (!value(s)) return false;
            uint64_t n = 0;
            if (!parse_u64(s, n)) {
                error = "bad number for " + a + ": " + s;
                return false;
            }
            // --ticks 0 ends up as a set option holding 0, which is not the same as no --ticks.
            out = n;
            return true;
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on, so a bad flag after --help still fails.
            o.help = true;
        } else if (a == "--ticks") {
            if (!number(o.ticks)) return std::nullopt;
        } else if (a == "--seed") {
            if (!number(o.seed)) return std::nullopt;
        } else if (a == "--data-dir") {
            if (!value(o.data_dir)) return std::nullopt;
        } else if (a == "--input") {
            if (!value(o.input_file)) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot_file)) return std::nullopt;
        } else if (a == "--dump-state") {
            if (!value(o.state_file)) return std::nullopt;
        } else {
            error = "unknown flag: " + a;
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace engine
