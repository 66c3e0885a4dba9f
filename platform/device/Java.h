#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// A static method: {"org/example/Torch", "turn", "(Z)V"}.
struct JavaMethod {
    std::string_view classPath;
    std::string_view name;
    std::string_view signature;
};

/// An argument or a result; texts are UTF-8.
using JavaValue = std::variant<std::monostate, bool, int, float, std::string>;

/// The Java side of the app: a real VM, or a host that stands in for one.
class JavaSide {
public:
    virtual ~JavaSide() = default;

    /// Gives no value when the method has no result, is absent or throws.
    virtual JavaValue call(const JavaMethod& method, std::span<const JavaValue> arguments) = 0;
};

JavaValue callJavaSide(const JavaMethod& method, std::span<const JavaValue> arguments);

/// Calls the method on this thread. Without it, or without a Java side, the result is false, 0 or "".
template <class Result = void, class... Arguments>
Result callJava(const JavaMethod& method, const Arguments&... arguments) {
    const std::array<JavaValue, sizeof...(Arguments)> values{arguments...};
    [[maybe_unused]] const JavaValue result = callJavaSide(method, values);
    if constexpr (!std::is_void_v<Result>)
        return std::holds_alternative<Result>(result) ? std::get<Result>(result) : Result();
}

} // namespace engine
