/*
 * A page with no behaviour of its own beyond what BookPage gives it.
 */
#pragma once

#include "Pages/BookPage.h"

class greyfallow_p19 : public BookPage {};

using greyfallow_p19Reader = QORReader<greyfallow_p19>;
