/*
 * Sets text with Pango and paints it through cairo. addType adds the centred outline to a pen's
 * path; renderText uses it to measure the text, then to paint a blurred halo and the letters.
 * renderPageText puts that block into a picture as wide as the screen.
 */
#include "art/Type.h"

#include "source/Words.h"

#include <pango/pangocairo.h>

#include <cmath>

namespace sample {

void addType(cairo_t* cr, const std::string& text, const Setting& setting) {
    cairo_save(cr);
    // Pango lays text out with y down, while the pens here have y up.
    cairo_scale(cr, 1, -1);
    // The layout gets a context of its own, so that the pen's transform cannot change the line breaks.
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    pango_context_set_round_glyph_positions(context, false);
    PangoLayout* layout = pango_layout_new(context);
    PangoFontDescription* font = pango_font_description_from_string("EB Garamond 12,EB Garamond,serif");
    pango_font_description_set_style(font, setting.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_font_description_set_absolute_size(font, setting.size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    PangoAttrList* attributes = pango_attr_list_new();
    // The list takes over the attribute, so only the list is released below.
    pango_attr_list_insert(attributes, pango_attr_font_features_new("lnum"));
    pango_layout_set_attributes(layout, attributes);
    pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    pango_layout_set_text(layout, text.c_str(), -1);

    if (setting.width > 0) {
        // The narrowest measure that needs no further line leaves no lone word on the last one.
        int width = int(setting.width * PANGO_SCALE);
        pango_layout_set_width(layout, width);
        const int lines = pango_layout_get_line_count(layout), step = width / 24;
        // Each step takes off a 24th, down to about half the width. The step that breaks the text
        // into another line is given back below: if 1800 still holds two lines and 1700 needs
        // three, 1800 is used. A single line keeps the full width.
        while (lines > 1 && width > 12 * step && pango_layout_get_line_count(layout) == lines)
            pango_layout_set_width(layout, width -= step);
        pango_layout_set_width(layout, lines > 1 ? width + step : width);
    }

    PangoRectangle extents;
    pango_layout_get_pixel_extents(layout, nullptr, &extents);
    cairo_move_to(cr, -extents.x - extents.width / 2.0, -extents.height / 2.0);
    pango_cairo_layout_path(cr, layout);

    pango_attr_list_unref(attributes);
    pango_font_description_free(font);
    g_object_unref(layout);
    g_object_unref(context);
    // The path is not part of what cairo saves, so the outline stays on the pen, already turned
    // the right way up.
    cairo_restore(cr);
}

Picture renderText(const std::string& text, const Setting& setting, const Style& style) {
    const Pen ruler = Picture({}).pen();
    addType(ruler.get(), text, setting);
    double left, bottom, right, top;
    cairo_path_extents(ruler.get(), &left, &bottom, &right, &top);
    // Doubling the farther side keeps the origin in the centre, and one type size of margin leaves
    // room for the halo. At size 20, an outline from -90 to 100 gives a width of 240.
    const Vec size = {2 * std::ceil(std::max(right, -left) + setting.size),
                      2 * std::ceil(std::max(top, -bottom) + setting.size)};

    Picture result(Box::around({}, size));
    // The halo is blurred anyway, so a quarter of the resolution is enough.
    const Picture thick(result.box(), 0.25);
    const Pen pen = result.pen(), broad = thick.pen();
    addType(broad.get(), text, setting);
    cairo_set_line_width(broad.get(), setting.size * 0.5);
    cairo_set_line_join(broad.get(), CAIRO_LINE_JOIN_BEVEL);
    cairo_stroke(broad.get());
    // maskOn paints in the pen's current colour, so the halo's must be set first.
    style.color("halo").use(pen.get(), 0.62);
    thick.blurred(setting.size * 0.35).maskOn(pen.get());

    addType(pen.get(), text, setting);
    style.color("text").use(pen.get());
    cairo_fill_preserve(pen.get());
    cairo_set_line_width(pen.get(), setting.size / 90);
    cairo_stroke(pen.get());
    return result;
}

Picture renderPageText(const std::string& text, const Json& place, const Device& device, const Style& style) {
    // No text still gives a strip 2 points high and as wide as the screen.
    if (text.empty())
        return Picture({0, 0, device.size.x, 2});
    const Picture block = renderText(text, {device.typeSize, device.size.x * (device.isPhone() ? 0.88 : 0.78)}, style);
    // The block's outer edge stands 45.5% of the screen's height from the centre: with 1000 and a
    // block of 200, the block moves by 355.
    const double half = block.box().height / 2, edge = device.size.y * 0.455 - half;
    double rise = 0;
    if (place.isNumber())
        rise = (place.number() - pageSize.y / 2) * device.scale();
    else if (const std::string word = place.string("top"); !hasWord("top middle bottom", word))
        fail("a text stands at the top, middle or bottom, not \"{}\"", word);
    else if (word != "middle")
        rise = word == "top" ? edge : -edge;
    // A whole number keeps the block's rows of pixels on those of the page.
    rise = std::round(rise);

    // A long text may be rolled up to its picture's lower edge: room there keeps its last line clear
    // of the page controls.
    const double margin = 2 * half > device.size.y * 0.5 ? std::round(device.size.y * 0.12) : 0;
    // The block is painted at the origin, so the page's centre lies at -rise. With a rise of 355
    // and a half height of 100, the picture spans -810 to 100 and ends at the block's top.
    Picture page(Box::around({0, -rise}, {device.size.x, 2 * (std::abs(rise) + half + margin)}));
    block.paintOn(page.pen().get());
    return page;
}

} // namespace sample
