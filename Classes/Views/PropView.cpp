/*
 * Picks the first row that fits the node's name on each entry, then loads and loops its skeleton;
 * without a fit it logs the name and loads nothing.
 */
#include "Views/PropView.h"

#include "base/Log.h"

void PropView::onEnter() {
    ElementView::onEnter();
    const auto row =
        std::ranges::find_if(rows, [this](const Prop& prop) { return prop.node.empty() || prop.node == name(); });
    if (row == rows.end())
        return engine::log("{} has no skeleton for a node named \"{}\"", engine::className(typeid(*this)), name());

    loadSkeleton(fmt::format(fmt::runtime(row->skeleton), name()));
    spine->loop(0, row->animation);
    spine->setTimeScale(row->timeScale);
}
