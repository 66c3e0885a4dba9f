#include "device/Application.h"

#include <cstdlib>

// The layer's programs are linked without the book, whose start the layer names; no VM loads them, so it never runs.
void engine::createApplication() {
    std::abort();
}
