/*
 * Adds nothing of its own; BookPage supplies all the behaviour.
 */
#pragma once

#include "Pages/BookPage.h"

class greyfallow_p66 : public BookPage {};

using greyfallow_p66Reader = QORReader<greyfallow_p66>;
