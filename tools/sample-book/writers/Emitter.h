#pragma once

#include "art/Style.h"
#include "writers/Output.h"

namespace sample {

/// Writes an emitter's property list, and its texture beside it.
void writeEmitter(const std::string& path, const Json& source, const Style& style, Output& output);

/// The path of the texture that writeEmitter writes beside the property list.
std::string emitterTexture(const std::string& path, const Json& source, const Style& style);

} // namespace sample
