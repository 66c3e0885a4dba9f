/*
 * Ties six named buttons under "background" to addresses kept in QORConstants, and hands the
 * address to the device when a button is touched.
 */
#include "Pages/extras/extras_p15.h"

#include "Core/QORConstants.h"
#include "device/Device.h"
#include "ui/Widget.h"

using namespace engine;

namespace {

struct Link {
    std::string_view button;
    const std::string& address;
};

const std::array<Link, 6> links = {{
    {"subscribe", QORConstants::shortLink},
    {"tw", QORConstants::twitterPage},
    {"fb", QORConstants::facebookPage},
    {"pi", QORConstants::pinterestPage},
    {"tb", QORConstants::tumblrPage},
    {"web", QORConstants::website},
}};

} // namespace

void extras_p15::onEnter() {
    BookPage::onEnter();
    Node* background = find("background");
    if (!background)
        return;
    // `link` must stay a reference to the table's element: the callback captures it by reference
    // and fires after this loop has ended. A copy made per round would be gone by then.
    for (const Link& link : links) {
        // The link opens as the finger lands; nothing after that undoes it.
        if (auto* button = background->find<Widget>(link.button))
            button->setTouchCallback([this, &link](Widget&, TouchPhase phase) {
                if (phase == TouchPhase::Began)
                    openLink(link.address);
            });
    }
}

void extras_p15::openLink(const std::string& url) {
    device::openUrl(url);
}
