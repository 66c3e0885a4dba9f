#pragma once

#include "base/Geometry.h"
#include "device/Java.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace standin {

struct Alert {
    std::string id;
    std::string title;
    std::string message;
    /// An empty text leaves its button out.
    std::array<std::string, 3> buttons;

    /// What the dismissal reports for each of the buttons: the second is the positive one.
    static constexpr std::array indices{-2, -1, -3};
};

struct Email {
    std::string recipient;
    std::string subject;
    std::string body;
    std::string attachment;
};

/// Answers for the app's Java classes. Every request is traced; a host adds what it can really do.
class JavaServices : public engine::JavaSide {
public:
    engine::JavaValue call(const engine::JavaMethod& method, std::span<const engine::JavaValue> arguments) override;

    /// The gyroscope's x and y readings.
    engine::Vec2 tilt;

    /// The alerts that nobody has dismissed yet, oldest first.
    std::vector<Alert> alerts;

    /// Without it, e-mail is only traced.
    std::function<bool(const Email&)> sendEmail;

private:
    int alertsShown = 0;
};

} // namespace standin
