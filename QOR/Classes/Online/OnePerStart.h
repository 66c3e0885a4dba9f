#pragma once

#include <utility>

/// Holds the instance of a manager that reads and writes the writable folder: made on first use, and destroyed by
/// the next start of the book in the same process, so that a new one reads that start's folder. Main thread only.
template <class Manager>
class OnePerStart {
public:
    Manager* get() {
        if (!held)
            held = new Manager;
        return held;
    }
    /// Answers still under way for it find it gone, by the token each such manager keeps.
    void destroy() { delete std::exchange(held, nullptr); }

private:
    // A plain pointer, so that nothing runs it down at exit.
    Manager* held = nullptr;
};
