/*
 * Behaves exactly as BookPage does; only the type and its reader are new.
 */
#pragma once

#include "Pages/BookPage.h"

class greyfallow_p87 : public BookPage {};

using greyfallow_p87Reader = QORReader<greyfallow_p87>;
