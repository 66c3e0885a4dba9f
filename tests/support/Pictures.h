#pragma once

#include <string>

/// A real PNG of that size, all black. One bit deep, even a huge one is a few kilobytes; `asLargeAsItsPixels` makes
/// it four bytes a pixel without compression instead, so that its file is about as large as its texture.
std::string blackPng(int width, int height, bool asLargeAsItsPixels = false);
