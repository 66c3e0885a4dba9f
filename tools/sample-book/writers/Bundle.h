#pragma once

#include "art/Style.h"
#include "source/Book.h"
#include "writers/Output.h"

namespace sample {

/// Writes everything that one source defines.
void writeSource(const Source& source, const Kit& kit, Output& output);

} // namespace sample
