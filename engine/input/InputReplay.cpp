/*
 * Reads a text file of touches and feeds them to the tree one tick ahead. install checks and
 * parses the file and hands the sorted entries to queue, which pushes the first ones; after that,
 * each after_physics pushes those for the coming tick. next_ marks the first entry not yet pushed
 * and only moves forward until queue starts over, so the entries must stay in tick order.
 */
#include "engine/input/InputReplay.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "engine/io/TextFile.h"
#include "engine/render/Utf8.h"

namespace engine {

namespace {
template <class T>
bool parse_number(std::string_view s, T& out) {
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole word must be used up: "12a" stops at the a and is refused.
    return ec == std::errc{} && ptr == s.data() + s.size();
}

// Editors on some systems start a UTF-8 file with a byte-order mark.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::optional<InputEvent::Kind> parse_kind(std::string_view s) {
    if (s == "down") return InputEvent::Kind::TouchDown;
    if (s == "move") return InputEvent::Kind::TouchMove;
    if (s == "up") return InputEvent::Kind::TouchUp;
    return std::nullopt;
}
}  // namespace

std::optional<std::vector<InputReplay::Entry>> InputReplay::parse(std::string_view text,
                                                                  std::string& error) {
    std::vector<Entry> out;
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // A file with CRLF line ends leaves this character behind; it would show up in the error
        // text below.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A comment runs from # to the end of the line, after a command too.
        std::istringstream words(line.substr(0, line.find('#')));
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty()) continue;
        Entry e;
        std::optional<InputEvent::Kind> kind = w.size() > 1 ? parse_kind(w[1]) : std::nullopt;
        // The count is tested first because the later terms index w up to 4.
        if (w.size() != 5 || !parse_number(w[0], e.tick) || !kind ||
            !parse_number(w[2], e.finger) || e.finger < 0 || !parse_number(w[3], e.position.x) ||
            !parse_number(w[4], e.position.y)) {
            error = "line " + std::to_string(number) +
                    ": expected \"TICK down|move|up FINGER X Y\", got \"" +
                    utf8::escape_invisible(line) + "\"";
            return std::nullopt;
        }
        e.kind = *kind;
        out.push_back(e);
    }
    // Stable, so events of one tick keep their file order: a down and an up both at tick 5 must
    // not swap.
    std::stable_sort(out.begin(), out.end(),
                     [](const Entry& a, const Entry& b) { return a.tick < b.tick; });
    return out;
}

bool InputReplay::install(SceneTree& tree, const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) {
        error = "the input file " + file.string() + " is a folder, not a file of touches";
        return false;
    }
    auto text = read_text_file(file);
    if (!text) {
        error = std::filesystem::exists(file, ec) ? "cannot read the input file " + file.string()
                                                  : "there is no input file " + file.string();
        return false;
    }
    auto entries = parse(*text, error);
    if (!entries) {
        error = file.string() + ": " + error;
        return false;
    }
    tree.service<InputReplay>().queue(tree, std::move(*entries));
    return true;
}

void InputReplay::queue(SceneTree& tree, std::vector<Entry> entries) {
    // Anything still waiting from an earlier queue is dropped.
    entries_ = std::move(entries);
    next_ = 0;
    if (!feed_) feed_.emplace(tree);
    // On a tree that has not stepped yet, no after_physics comes before the first step, so entries
    // for ticks 0 and 1 have to go in now.
    push_due(tree.ticks() + 1);
}

void InputReplay::after_physics(SceneTree& tree) {
    push_due(tree.ticks() + 1);
}

void InputReplay::push_due(uint64_t tick) {
    // Testing <= lets late entries through: with ticks 2, 5 and 9 queued when tick 5 is due, the
    // first two go now and 9 waits.
    for (; next_ < entries_.size() && entries_[next_].tick <= tick; ++next_) {
        const Entry& e = entries_[next_];
        switch (e.kind) {
            case InputEvent::Kind::TouchDown:
                feed_->down(e.finger, e.position);
                break;
            case InputEvent::Kind::TouchMove:
                feed_->move(e.finger, e.position);
                break;
            default:
                feed_->up(e.finger, e.position);
                break;
        }
    }
}

}  // namespace engine
