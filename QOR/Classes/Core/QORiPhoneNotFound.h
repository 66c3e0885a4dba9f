#pragma once

#include "Core/QORReader.h"
#include "Core/QORTextPage.h"

/// Stands in for a page that cannot be built, on phones.
class QORiPhoneNotFound : public QORTextPage {};

using QORiPhoneNotFoundReader = QORReader<QORiPhoneNotFound>;
