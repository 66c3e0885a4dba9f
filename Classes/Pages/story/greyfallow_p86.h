/*
 * A plain BookPage under its own type, which its reader needs.
 */
#pragma once

#include "Pages/BookPage.h"

class greyfallow_p86 : public BookPage {};

using greyfallow_p86Reader = QORReader<greyfallow_p86>;
