/*
 * Picks the title's skeleton by page and node name and its skin by language, then holds it still
 * until the page turn is over.
 */
#include "Views/p21/View_greyfallow_P21_title.h"

#include <fmt/core.h>

namespace {

// The titles' files are named after their tablet pages.
int tabletPageOf(int phonePage) {
    static constexpr std::pair<int, int> titles[] = {{38, 21}, {41, 23}, {50, 28}, {55, 31},
                                                     {62, 36}, {69, 41}, {79, 47}, {87, 52}};
    for (const auto& [phone, tablet] : titles)
        if (phone == phonePage)
            return tablet;
    // A page outside the table keeps its number: 38 gives 21, but 40 stays 40.
    return phonePage;
}

} // namespace

void View_greyfallow_P21_title::onEnter() {
    ElementView::onEnter();
    const QORManager& manager = *QORManager::sharedQORManager();
    const int current = manager.bookModel->getCurrentPage();
    page = manager.isIpad() ? current : tabletPageOf(current);

    loadSkeleton(fmt::format("spine_grevel_p{}_{}", page, name()));
    spine->setSkin("title_" + manager.bookModel->getLanguage());
    spine->play(0, "start");
    // At a time scale of zero "start" stays at its beginning; onEnterTransitionFinished sets it
    // going together with the sound.
    spine->setTimeScale(0);
}

void View_greyfallow_P21_title::onEnterTransitionFinished() {
    audio().loadAndPlayFX(fmt::format("fx_greyfallow_p{}_{}", page, name()));
    spine->setTimeScale(1);
}
