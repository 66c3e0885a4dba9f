/*
 * Adds nothing to BookPage; the separate type gives this page its own reader.
 */
#pragma once

#include "Pages/BookPage.h"

class greyfallow_p85 : public BookPage {};

using greyfallow_p85Reader = QORReader<greyfallow_p85>;
