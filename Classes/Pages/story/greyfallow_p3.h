/*
 * A page that behaves exactly as BookPage does.
 */
#pragma once

#include "Pages/BookPage.h"

class greyfallow_p3 : public BookPage {};

using greyfallow_p3Reader = QORReader<greyfallow_p3>;
