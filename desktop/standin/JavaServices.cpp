/*
 * Answers the calls that the book makes to Java, picking the method by name and keeping what the
 * host needs, such as open alerts.
 */
#include "standin/JavaServices.h"

#include "base/Log.h"

namespace standin {

using engine::JavaValue;
using engine::trace;

JavaValue JavaServices::call(const engine::JavaMethod& method, std::span<const JavaValue> arguments) {
    // Throws when the argument is not a string; the index itself is not checked.
    const auto text = [&](std::size_t index) { return std::get<std::string>(arguments[index]); };
    const std::string_view name = method.name;

    if (name == "getDataX")
        return tilt.x;
    if (name == "getDataY")
        return tilt.y;
    if (name == "getIdDevice")
        return std::string("desktop");
    if (name == "showNativeAlert") {
        trace("alert", "{}|{}|{}|{}|{}", text(0), text(1), text(2), text(3), text(4));
        // Ids count up from "1" and are not reused after a dismissal.
        alerts.push_back({std::to_string(++alertsShown), text(0), text(1), {text(2), text(3), text(4)}});
        return alerts.back().id;
    }
    if (name == "sendEmail") {
        trace("email", "{}|{}|{}|{}", text(0), text(1), text(2), text(3));
        // With no handler set the answer is true, as if the mail had been sent.
        return !sendEmail || sendEmail({text(0), text(1), text(2), text(3)});
    }

    if (name == "SwitchFlash")
        trace("torch", "{}", std::get<bool>(arguments[0]) ? "on" : "off");
    else if (name == "startGyroscope")
        trace("gyroscope", "on");
    else if (name == "stopGyroscope")
        trace("gyroscope", "off");
    // Methods without an answer, and names not listed here, end in an empty value.
    return {};
}

} // namespace standin
