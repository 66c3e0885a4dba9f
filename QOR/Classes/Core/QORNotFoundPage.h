#pragma once

#include "Core/QORReader.h"
#include "Core/QORTextPage.h"

/// Stands in for a page that cannot be built, on tablets.
class QORNotFoundPage : public QORTextPage {};

using QORNotFoundPageReader = QORReader<QORNotFoundPage>;
