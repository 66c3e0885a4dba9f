/*
 * A story page that takes its behaviour unchanged from BookPage.
 */
#pragma once

#include "Pages/BookPage.h"

class greyfallow_p43 : public BookPage {};

using greyfallow_p43Reader = QORReader<greyfallow_p43>;
