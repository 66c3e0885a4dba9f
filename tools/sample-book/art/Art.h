#pragma once

#include "art/Style.h"
#include "source/Device.h"

namespace sample {

struct Framing {
    /// The part of the art to keep; empty for all of it.
    Box canvas;
    /// Larger art is rendered with fewer pixels than points; 0 for no limit.
    double largestSide = 0;

    /// A "canvas" key: a size about the origin.
    static Framing of(const Json& object) { return {Box::around({}, object["canvas"].pair())}; }
};

/// Layers the shapes like cut paper, each with its shading and its shadow.
Picture renderArt(const Json& art, const Style& style, const Framing& framing = {});
/// An opaque picture that fills the device's tallest screen, in page coordinates.
Picture renderBackdrop(const Json& art, const Style& style, const Device& device);
/// The box of the shapes themselves, without their shadows.
Box measureArt(const Json& art, const Style& style);
/// Every shape and landscape of the kit, labelled.
Picture renderKitSheet(const Style& style);

} // namespace sample
