/*
 * Adds nothing to BookPage except a separate type with its own reader.
 */
#pragma once

#include "Pages/BookPage.h"

class greyfallow_p26 : public BookPage {};

using greyfallow_p26Reader = QORReader<greyfallow_p26>;
