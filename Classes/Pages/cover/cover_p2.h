/*
 * A cover page that adds nothing to what BookPage does.
 */
#pragma once

#include "Pages/BookPage.h"

class cover_p2 : public BookPage {};

using cover_p2Reader = QORReader<cover_p2>;
