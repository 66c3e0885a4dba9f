#pragma once

#include <sstream>
#include <string>

namespace mstd {

/// The value as a stream prints it: 1.5 and 2, where std::to_string gives 1.500000 and 2.000000.
template <class T>
std::string to_string(const T& value) {
    std::ostringstream stream;
    stream << value;
    return stream.str();
}

} // namespace mstd
