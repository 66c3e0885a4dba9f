/*
 * Keeps what the engine reports as timed lines and answers queries about them. The constructor
 * registers record as the engine's observer and the destructor removes it. The clock moves only
 * through advance and mark. One mutex guards the clock, the lines and the missing things, as
 * reports may come from several threads.
 */
#include "drive/Trace.h"

#include "base/Log.h"

#include <limits>

namespace drive {
namespace {

// A match must end where a field ends: "page 2" fits "page 2 20" but not "page 20". After a "*",
// the remaining pattern is tried at each later position, so "sound *_door.mp3" fits "sound
// big_door.mp3" once "big" is skipped.
bool startsWith(std::string_view text, std::string_view start) {
    const std::size_t star = start.find('*');
    if (!text.starts_with(start.substr(0, star)))
        return false;
    if (star == std::string_view::npos)
        return text.size() == start.size() || text[start.size()] == ' ' || text[start.size()] == '|';
    // Includes text.size(), so that a "*" at the end of the pattern can match an empty remainder.
    for (std::size_t skipped = star; skipped <= text.size(); ++skipped)
        if (startsWith(text.substr(skipped), start.substr(star + 1)))
            return true;
    return false;
}

auto startingWith(std::string_view start) {
    return [start](const Trace::Line& line) { return startsWith(line.text, start); };
}

} // namespace

std::string Trace::Line::printed() const {
    return fmt::format("{:.3f} {}", time.count(), text);
}

Trace::Trace() {
    engine::setObserver([this](std::string_view word, std::string_view details) { record(word, details); });
}

Trace::~Trace() {
    engine::setObserver(nullptr);
}

void Trace::record(std::string_view word, std::string_view details) {
    std::string text = fmt::format("{} {}", word, details);
    // Keeps each report on one printed line.
    for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos;)
        text.replace(at, 1, "\\n");

    const std::lock_guard lock(mutex);
    lines.push_back({clock, std::move(text)});
    if (word == "missing")
        missingThings.emplace_back(details);
    // Runs with the mutex held, which keeps the output in the order of the lines. It must not
    // query this trace, as that would lock the mutex again.
    if (echo)
        echo(lines.back());
}

void Trace::advance(std::chrono::duration<double> time) {
    const std::lock_guard lock(mutex);
    clock += time;
}

void Trace::mark(std::chrono::duration<double> time) {
    const std::lock_guard lock(mutex);
    clock = time;
    lines.clear();
}

// Cuts the word and the space after it: "torch on" loses 5 + 1 characters and gives "on".
Trace::Texts Trace::of(std::string_view word) const {
    const std::lock_guard lock(mutex);
    Texts fields;
    for (const Line& line : lines)
        if (startsWith(line.text, word))
            fields.push_back(line.text.substr(std::min(word.size() + 1, line.text.size())));
    return fields;
}

int Trace::count(std::string_view start) const {
    const std::lock_guard lock(mutex);
    return static_cast<int>(std::ranges::count_if(lines, startingWith(start)));
}

float Trace::timeOf(std::string_view start) const {
    const std::lock_guard lock(mutex);
    const auto line = std::ranges::find_if(lines, startingWith(start));
    return line != lines.end() ? line->time.count() : std::numeric_limits<float>::quiet_NaN();
}

// Each line can satisfy one start at most, so a start listed twice needs two lines. An empty list
// is always in order.
bool Trace::hasInOrder(const Texts& starts) const {
    const std::lock_guard lock(mutex);
    auto awaited = starts.begin();
    for (const Line& line : lines)
        if (awaited != starts.end() && startsWith(line.text, *awaited))
            ++awaited;
    return awaited == starts.end();
}

Trace::Texts Trace::missing() const {
    const std::lock_guard lock(mutex);
    return missingThings;
}

std::ostream& operator<<(std::ostream& out, const Trace& trace) {
    const std::lock_guard lock(trace.mutex);
    // Compares texts without times, so a run is shown with the time of its first line.
    std::string_view previous;
    for (const Trace::Line& line : trace.lines)
        if (std::exchange(previous, line.text) != line.text)
            out << "\n  " << line.printed();
    return out;
}

} // namespace drive
