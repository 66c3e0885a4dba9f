#pragma once

#include "art/Style.h"
#include "source/Book.h"
#include "writers/Output.h"

namespace sample {

/// Writes everything that one source defines. A scene marked "standsInForPages" also gives its thumbnail to these.
void writeSource(const Source& source, const Kit& kit, Output& output,
                 const std::vector<std::string>& pagesWithoutSource = {});

} // namespace sample
