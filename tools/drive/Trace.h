#pragma once

#include "base/Time.h"

#include <functional>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace drive {

/// Records, while it lives, all that the library reports. Queries see the lines since the last mark.
///
/// A query's `start` is the beginning of a line without its time, in whole fields: "sound", "param Pgs" or
/// "page greyfallow_p20 2 20". A `*` in it stands for any text: "sound *_door.mp3".
class Trace {
public:
    struct Line {
        engine::Seconds time;
        std::string text; ///< The word and its fields.

        std::string printed() const;
    };
    using Texts = std::vector<std::string>;

    Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;
    ~Trace();

    /// Hears each line as it comes, on the thread of its event.
    std::function<void(const Line&)> echo;

    void advance(std::chrono::duration<double> time);

    /// Forgets the lines so far, and restarts the clock.
    void mark(std::chrono::duration<double> time = {});

    /// The fields of the lines of one word: of("torch") is {"on", "off"}.
    Texts of(std::string_view word) const;
    int count(std::string_view start) const;
    bool has(std::string_view start) const { return count(start) > 0; }
    /// In seconds, of the first such line; NaN, which fails every comparison, when there is none.
    float timeOf(std::string_view start) const;
    /// Whether such lines came in this order, whatever came between them.
    bool hasInOrder(const Texts& starts) const;

    /// The fields of every `missing` line, marks notwithstanding.
    Texts missing() const;

    /// Prints the lines, a run of equal ones only once.
    friend std::ostream& operator<<(std::ostream& out, const Trace& trace);

private:
    void record(std::string_view word, std::string_view details);

    mutable std::mutex mutex;
    std::chrono::duration<double> clock{};
    std::vector<Line> lines;
    Texts missingThings;
};

} // namespace drive
