/*
 * Takes all its behaviour from BookPage and adds just a type and its reader.
 */
#pragma once

#include "Pages/BookPage.h"

class greyfallow_p25 : public BookPage {};

using greyfallow_p25Reader = QORReader<greyfallow_p25>;
