/*
 * A plain page that behaves just as BookPage does.
 */
#pragma once

#include "Pages/BookPage.h"

class greyfallow_p68 : public BookPage {};

using greyfallow_p68Reader = QORReader<greyfallow_p68>;
