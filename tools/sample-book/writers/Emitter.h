#pragma once

#include "art/Style.h"
#include "writers/Output.h"

namespace sample {

/// Writes an emitter's property list, and its texture beside it.
void writeEmitter(const std::string& path, const Json& source, const Style& style, Output& output);

} // namespace sample
