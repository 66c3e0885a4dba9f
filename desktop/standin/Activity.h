#pragma once

#include <optional>
#include <string>

namespace standin {

/// Takes the book through its life cycle, as the app's activity does. One at a time, since so is the book.
class Activity {
public:
    /// Creates the application. The host has been configured, and the GL surface need not exist yet.
    Activity();
    Activity(const Activity&) = delete;
    Activity& operator=(const Activity&) = delete;
    ~Activity();

    /// Needs the GL context. Runs the first frame too, in which the book is read.
    void launch();

    /// Why the book cannot start, once it has said so.
    const std::optional<std::string>& failure() const { return startFailure; }

    /// Each does nothing when the book is in that state already.
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return inBackground; }

private:
    std::optional<std::string> startFailure;
    bool inBackground = false;
};

} // namespace standin
