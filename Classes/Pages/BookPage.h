#pragma once

#include "Core/QORTextPage.h"
#include "Performer.h"

/// The base of every cover, story and extras page. A page registers the readers of its views in its constructor,
/// which runs before the loader reaches them, and finds its nodes when it enters.
class BookPage : public Performer<QORTextPage> {};
