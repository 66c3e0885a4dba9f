/*
 * A plain story page: BookPage does all the work.
 */
#pragma once

#include "Pages/BookPage.h"

class greyfallow_p5 : public BookPage {};

using greyfallow_p5Reader = QORReader<greyfallow_p5>;
