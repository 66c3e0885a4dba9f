#pragma once

#include "art/Style.h"
#include "source/Device.h"

namespace sample {

struct Setting {
    double size;
    /// Lines wrap at this width; 0 for no wrapping.
    double width = 0;
    bool italic = false;
};

/// Adds the outline of a text, centred on the origin.
void addType(cairo_t* cr, const std::string& text, const Setting& setting);

/// A block of text about the origin, on a soft halo that keeps it legible over any art.
Picture renderText(const std::string& text, const Setting& setting, const Style& style);

/// A text in its place on a page: "top", "middle", "bottom" or a height. The picture is as wide as the screen, and
/// reaches equally far above and below the page's centre.
Picture renderPageText(const std::string& text, const Json& place, const Device& device, const Style& style);

} // namespace sample
