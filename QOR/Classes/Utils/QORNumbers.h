#pragma once

#include <string_view>
#include <utility>

/// Numbers in a node's extension data. They read as C decimal numbers do, whatever the locale: leading white space and
/// trailing text are ignored, and a text that does not start with a number gives 0.
namespace QORNumbers {

float decimal(std::string_view text);
int integer(std::string_view text);
/// Split at the first blank. Without a blank both are the same number.
std::pair<float, float> pair(std::string_view text);

} // namespace QORNumbers
