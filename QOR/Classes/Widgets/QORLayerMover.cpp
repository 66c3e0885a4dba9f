/*
 * Starts the movement with the given tuning, then turns each child into a parallax layer, the
 * first time only.
 */
#include "Widgets/QORLayerMover.h"

#include "base/Log.h"

using namespace engine;

bool QORLayerMover::initWithRatios(const std::vector<Vec2>& ratios, const Tuning& chosen) {
    startMoving(chosen);
    if (layerNode->parent())
        return true;

    // A copy, because makeLayer takes children out of the widget while the loop runs.
    const Children layers = children();
    if (ratios.size() < layers.size())
        engine::log("Parallax \"{}\" has {} layers but {} ratios", name(), layers.size(), ratios.size());
    for (std::size_t i = 0; i < layers.size(); ++i)
        makeLayer(*layers[i], static_cast<int>(i), i < ratios.size() ? ratios[i] : Vec2{1, 1});

    addChild(layerNode);
    onLayersMade();
    return true;
}
