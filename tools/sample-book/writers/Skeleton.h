#pragma once

#include "art/Style.h"
#include "writers/Output.h"

namespace sample {

/// One picture of what a node shows at rest, for thumbnails.
struct Layer {
    Picture picture;
    cairo_matrix_t transform = {1, 0, 0, 1, 0, 0};
    double alpha = 1;
};

/// Writes a skeleton's JSON, atlas and picture, and returns its set-up pose.
std::vector<Layer> writeSkeleton(const std::string& name, const Json& source, const Style& style, Output& output);

/// The one page of the atlas that writeSkeleton writes for the skeleton; `source` may be another source's name of it.
std::string skeletonPicture(const std::string& name, const Json& source);

/// Moved, turned clockwise and scaled, as nodes and bones are.
cairo_matrix_t transformOf(Vec position, double rotation, Vec scale);

} // namespace sample
