/*
 * A story page with nothing of its own beyond BookPage.
 */
#pragma once

#include "Pages/BookPage.h"

class greyfallow_p48 : public BookPage {};

using greyfallow_p48Reader = QORReader<greyfallow_p48>;
