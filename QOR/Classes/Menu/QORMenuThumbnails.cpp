// The strip of page thumbnails and the chapter image.

#include "Core/QORManager.h"
#include "Menu/QORMenu.h"
#include "Menu/QORScrollView.h"
#include "actions/Actions.h"

using namespace engine;

namespace {

// Chapter "a", page 3 and device "b" give "Menu/Miniaturas/mini_a_p3_b.jpg". The page number
// counts from 1.
std::string thumbnailPath(std::string_view chapter, int page, std::string_view device) {
    return fmt::format("Menu/Miniaturas/mini_{}_p{}_{}.jpg", chapter, page, device);
}

std::string defaultThumbnailPath(std::string_view device) {
    return fmt::format("Menu/Miniaturas/mini_default_{}.jpg", device);
}

const std::string defaultChapterImage = "Menu/chapterImages/chapterImage_default.png";

} // namespace

void QORMenu::loadThumbnailsScrollView(std::string_view name) {
    thumbnailsScrollView = create<QORScrollView>();
    // Without the placeholder the strip exists but has neither size nor parent, and stripHalfWidth
    // keeps its former value.
    Node* placeholder = control(name);
    if (!placeholder)
        return;
    thumbnailsScrollView->setSize(placeholder->size());
    stripHalfWidth = thumbnailsScrollView->size().width / 2;
    placeholder->addChild(thumbnailsScrollView);
}

void QORMenu::createThumbnails() {
    thumbnailsChapter = selectedChapter;
    setThumbnailsProperties();
    generateThumbnails();
}

void QORMenu::setThumbnailsProperties() {
    // The value -1 stands for no chapter. createThumbnails sets the chapter just before this, so
    // for a real chapter the strip is emptied before it is filled again.
    if (thumbnailsChapter != -1)
        thumbnailsScrollView->removeAllChildren();
    thumbnailsScrollView->setBounceEnabled(true);
    thumbnailsScrollView->setTouchEnabled(true);
}

// Lays the thumbnails out from left to right. Every page gets a Layout of its own whose position
// is the thumbnail's centre, and selectThumbnail relies on this nesting: strip, holder, thumbnail
// as the holder's first child.
void QORMenu::generateThumbnails() {
    const float height = thumbnailsScrollView->size().height;
    const std::string chapter = bookModel->getCurrentChapterName();
    const std::string& device = bookModel->getDevice();
    const int pages = bookModel->getCurrentChapterTotalPages();
    float x = 0;
    for (int i = 0; i < pages; ++i) {
        auto* holder = create<Layout>();
        holder->setTouchEnabled(false);
        holder->setAnchor({0.5f, 0.5f});
        holder->setPosition({x, height / 2});

        auto* thumbnail = create<Button>(thumbnailPath(chapter, i + 1, device));
        // A width of 0 means the page's own picture gave no image, so the default one takes its
        // place.
        if (thumbnail->size().width == 0)
            thumbnail->setImage(defaultThumbnailPath(device));
        // Worked out while the scale is still 0 and then shared by the thumbnails that follow. The
        // selection frame, or the thumbnail plus a border on both sides, has to fit the strip's
        // height: a strip 200 high and a frame 250 high give 0.8.
        if (thumbnailsScale == 0) {
            const Sprite* frame = selectedThumbnailBackgroundSprite.get();
            const float reference =
                frame ? frame->size().height * frame->scale() : thumbnail->size().height + 2 * thumbnailBorder;
            if (reference > 0)
                setThumbnailsScale(height / reference);
        }
        createPageNumberInThumbnail(thumbnail, i);
        thumbnail->setAnchor({0.5f, 0.5f});
        thumbnail->setZoomsWhenPressed(false);
        thumbnail->setScale(thumbnailsScale);
        // The width as shown, after scaling. selectThumbnailLogic uses it again for the distance
        // between two pages, so the thumbnails are taken to be equally wide.
        thumbnailWidth = thumbnail->size().width * thumbnail->scale();
        setThumbnailListener(thumbnail, i);

        x += thumbnailWidth + thumbnailSpacing;
        holder->addChild(thumbnail);
        thumbnailsScrollView->addChild(holder);
    }
    // Takes back the step added after the last thumbnail, leaving x at its centre. With a width of
    // 100, a spacing of 20 and 3 pages, x goes from 360 to 240; a strip 800 wide then gets an
    // inner width of 1040, enough to centre the first and the last page alike.
    x -= thumbnailWidth + thumbnailSpacing;
    innerWidth = thumbnailsScrollView->size().width + x;
    thumbnailsScrollView->setInnerContainerSize({innerWidth, height});
    thumbnailsScrollView->scrollToLeft(0, autoscrollAttenuated);
    if (pages > 0)
        selectThumbnail();
}

// The first tap on a thumbnail selects it and a second tap on the same one closes the menu, which
// then turns to that page. Touch phases other than the end are ignored.
void QORMenu::setThumbnailListener(Button* button, int index) {
    button->setTouchCallback([this, index](Widget&, TouchPhase phase) {
        if (phase != TouchPhase::Ended)
            return;
        if (index == selectedThumbnailIndex)
            return hideMenu();
        // Goes before selectThumbnail, which finds the thumbnail to mark through selectedPage.
        selectThumbnailLogic(index, false);
        // The sprite is used again on the next thumbnail, so it is detached without cleanup. The
        // drawn selectionFrame is thrown away instead, since selectThumbnail builds a new one.
        if (selectedThumbnailBackgroundSprite)
            selectedThumbnailBackgroundSprite->removeFromParent(Cleanup::No);
        if (selectionFrame)
            selectionFrame->removeFromParent();
        selectThumbnail();
    });
}

void QORMenu::selectThumbnailLogic(int index, bool immediately) {
    selectedPage = index + 1;
    selectedThumbnailIndex = index;
    bookModel->setCurrentPage(index + 1);
    if (autoscrollByTouchPosition)
        setAutoscrollDisplacementTimeLogic();
    const float duration = immediately ? 0 : autoscrollDisplacementTime;
    const auto step = thumbnailWidth + thumbnailSpacing;
    // The destination puts the chosen thumbnail in the middle of the strip. With a half width of
    // 400 and a step of 120, index 0 goes to 400 and index 2 to 160.
    thumbnailsScrollView->startAutoScrollToDestination({stripHalfWidth - step * static_cast<float>(index), 0}, duration,
                                                       autoscrollAttenuated);
}

void QORMenu::setAutoscrollDisplacementTimeLogic() {
    // Without a width there is nothing to divide by, and the former time stays.
    if (stripHalfWidth <= 0)
        return;
    float t = thumbnailsScrollView->touchBeganPosition().x;
    const bool mirrored = t >= stripHalfWidth;
    if (mirrored)
        t -= stripHalfWidth;
    // The fraction is 1 in the middle of the strip and falls to 0 at both edges, but at least half
    // the maximum time is used. With a half width of 400, a touch at 100 gives 0.25, raised to
    // 0.5; a touch at 500 becomes 100 after mirroring and gives 1 - 0.25 = 0.75.
    float fraction = t / stripHalfWidth;
    if (mirrored)
        fraction = 1 - fraction;
    setAutoscrollDisplacementTime(maxAutoscrollDisplacementTime * std::max(fraction, 0.5f));
}

void QORMenu::selectThumbnail() {
    const auto& holders = thumbnailsScrollView->children();
    // A page of 0 turns into a huge unsigned number here, so the single upper test also rejects
    // it.
    const auto index = static_cast<size_t>(selectedPage - 1);
    if (index >= holders.size() || holders[index]->children().empty())
        return;
    Node* thumbnail = holders[index]->children().front();
    const Size size = thumbnail->size();
    if (Sprite* frame = selectedThumbnailBackgroundSprite) {
        frame->removeFromParent(Cleanup::No);
        // One below the thumbnail's order, so that the frame is drawn behind it.
        frame->setGlobalZ(thumbnail->globalZ() - 1);
        frame->setPosition(thumbnail->position() + size.center());
        thumbnail->addChild(frame);
        return;
    }
    selectionFrame = create<DrawNode>();
    // Reaches past the thumbnail by the border on every side: for a size of 100 by 150 and a
    // border of 5, it starts at -5, -5 and measures 110 by 160.
    selectionFrame->addSolidRect(
        {{-thumbnailBorder, -thumbnailBorder}, {size.width + 2 * thumbnailBorder, size.height + 2 * thumbnailBorder}},
        selectedThumbnailColor);
    selectionFrame->setZ(thumbnail->z() - 1);
    thumbnail->addChild(selectionFrame);
}

// The chapter image

void QORMenu::loadChapterImages(std::string_view name) {
    hasChapterImages = true;
    chapterImage = control(name);
    if (!chapterImage)
        return;
    // The placeholder's extension data, when present, overrides the device name in the file names.
    const std::string suffix =
        chapterImage->extensionData().empty() ? bookModel->getDevice() : chapterImage->extensionData();
    for (int i = 0; i < bookModel->getNumberOfChapters(); ++i) {
        const std::string chapter = bookModel->nameOfChapter(i);
        Sprite* image = Sprite::fromFile(fmt::format("Menu/chapterImages/chapterImage_{}_{}.png", chapter, suffix));
        // Every chapter gets an entry, if need be the default image or an empty sprite, so that a
        // position in the list stays equal to the chapter number minus 1.
        if (!image)
            image = Sprite::fromFile(defaultChapterImage);
        if (!image)
            image = create<Sprite>();
        image->setName(chapter);
        chapterImages.emplace_back(image);
    }
    const auto fallback = [] {
        Sprite* sprite = Sprite::fromFile(defaultChapterImage);
        return sprite ? sprite : create<Sprite>();
    };
    chapterImageBack = fallback();
    chapterImageFront = fallback();
    // The back goes in first, so the front covers it and can reveal it by fading out.
    chapterImage->addChild(chapterImageBack);
    chapterImage->addChild(chapterImageFront);
    updateChapterImage(0);
}

// Crossfades from the chapter delta steps before to the current one. Arriving at chapter 3 with a
// delta of 1, the front shows entry 1 and fades to uncover entry 2. A delta of 0 puts the same
// image on both, so nothing seems to change.
void QORMenu::updateChapterImage(int delta) {
    if (!hasChapterImages || !chapterImage || chapterImages.empty())
        return;
    const int count = static_cast<int>(chapterImages.size());
    const int current = std::clamp(bookModel->getCurrentChapter() - 1, 0, count - 1);
    const int previous = std::clamp(current - delta, 0, count - 1);
    const Rect rect = chapterImages.front()->textureRect();
    chapterImageFront->setTexture(chapterImages[static_cast<size_t>(previous)]->texture());
    chapterImageBack->setTexture(chapterImages[static_cast<size_t>(current)]->texture());
    chapterImageFront->setTextureRect(rect);
    chapterImageBack->setTextureRect(rect);

    // A fade still running from a quick change before this one would go on lowering the opacity,
    // and its closing call would swap the texture in the middle of the new fade.
    chapterImageFront->stopAllActions();
    chapterImageFront->setOpacity(255);
    chapterImageFront->run(sequence(fadeOut(chapterImageFadeDuration),
                                    call([this] { chapterImageFront->setTexture(chapterImageBack->texture()); })));
}
