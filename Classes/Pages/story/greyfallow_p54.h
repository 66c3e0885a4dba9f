/*
 * A story page that adds nothing to BookPage.
 */
#pragma once

#include "Pages/BookPage.h"

class greyfallow_p54 : public BookPage {};

using greyfallow_p54Reader = QORReader<greyfallow_p54>;
