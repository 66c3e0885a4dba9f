/*
 * Finds, shows and exchanges the pictures that carry a page's narration. Their paths come from the
 * book model's device, chapter, page and language, so a change of language only has to load them
 * again. namePictures lists the paths for decoding ahead, and the drawing methods build theirs
 * with the same helper, so both name the same files. The dialogs on show are remembered for
 * changeLanguage.
 */
#include "Core/QORTextPage.h"

#include "Core/QORManager.h"
#include "files/FileSystem.h"
#include "render/TextureCache.h"
#include "scene/Screen.h"

#include <fmt/core.h>

using namespace engine;

void QORTextPage::namePictures(std::string_view scenePath, const NodeRecord&, std::vector<std::string>& pictures) {
    const QORBookModel& book = *QORManager::sharedQORManager()->bookModel;
    // The scene may be that of a neighbouring page, for which the current reading position would
    // give the wrong pictures.
    const auto page = QORManager::sharedQORManager()->positionOfScene(scenePath);
    pictures.push_back(pathOfPagePicture(book, page, "text"));
    // Dialogs count from 1 and the search ends at the first gap: with pictures 1, 2 and 4 only the
    // first two are named.
    for (int index = 1; files::exists(pathOfPagePicture(book, page, fmt::format("dialog_{}", index))); ++index)
        pictures.push_back(pathOfPagePicture(book, page, fmt::format("dialog_{}", index)));
}

void QORTextPage::onEnter() {
    QORPage::onEnter();
    // The empty name gives the page's own text, unless a shared text was selected earlier.
    renderText(nullptr, visibleSize().center(), "", 255);
    onEnterFinished = true;
}

// Kind "text" on page 3 of a chapter named "intro", for device "ipad" and language "en", gives
// Texts/ipad/intro/text_intro_ipad_p3_en.png. The chapter counts from 1, its name's index from 0.
std::string QORTextPage::pathOfPagePicture(const QORBookModel& book, std::pair<int, int> chapterAndPage,
                                           std::string_view kind) {
    const auto [chapter, page] = chapterAndPage;
    return fmt::format("Texts/{0}/{1}/{2}_{1}_{0}_p{3}_{4}.png", book.getDevice(), book.nameOfChapter(chapter - 1),
                       kind, page, book.getLanguage());
}

std::string QORTextPage::pathOfPagePicture(std::string_view kind) const {
    const QORBookModel& book = *manager->bookModel;
    return pathOfPagePicture(book, {book.getCurrentChapter(), book.getCurrentPage()}, kind);
}

std::string QORTextPage::pathOfSharedText(const QORBookModel& book, std::string_view name) {
    return fmt::format("Texts/{}/z.commons/{}_{}.png", book.getDevice(), name, book.getLanguage());
}

void QORTextPage::renderText(Node* parent, Vec2 position, std::string_view name, float opacity) {
    TextureCache::instance().removeUnused();
    if (commonTextName.empty())
        commonTextName = name;

    if (commonTextName.empty()) {
        textImage = Sprite::fromFile(pathOfPagePicture("text"));
    } else {
        removeText();
        textImage = Sprite::fromFile(pathOfSharedText(*manager->bookModel, commonTextName));
    }
    if (!textImage)
        textImage = Sprite::fromFile("Texts/text_00notFound_ipad.png");
    if (!textImage)
        return;

    // Only the width decides the scale, which keeps the proportions: a picture 2048 wide on a
    // visible width of 1024 gets 0.5.
    textImage->setScale(visibleSize().width / textImage->size().width);
    textImage->setPosition(position);
    textImage->setOpacity(static_cast<int>(opacity));
    (parent ? parent : this)->addChild(textImage);
}

void QORTextPage::removeText() {
    // The local reference keeps the sprite alive until it has left its parent, while the member is
    // already null.
    if (const Ref<Sprite> removed = std::exchange(textImage, nullptr))
        removed->removeFromParent();
}

void QORTextPage::loadDialogWithIndex(int index, Node* parent, bool replace) {
    if (!parent)
        return;
    TextureCache::instance().removeUnused();
    Sprite* image = Sprite::fromOptionalFile(pathOfPagePicture(fmt::format("dialog_{}", index)));
    if (!image)
        return;
    image->setName(std::to_string(index));

    if (replace && !parent->children().empty()) {
        Node* first = parent->children().front();
        parent->removeChild(first);
        // A dialog taken off the stage must leave the list as well, or changeLanguage would ask
        // for the parent of an image that has none.
        std::erase_if(dialogs, [first](const Dialog& dialog) { return dialog.image == first; });
    }
    dialogs.push_back({index, image});
    parent->addChild(image);
}

void QORTextPage::changeLanguage() {
    // Holding a reference keeps the old sprite readable after removeText, since its position and
    // opacity are passed on to the new one. Its parent must be read before the removal.
    if (const Ref<Sprite> old = textImage) {
        Node* holder = old->parent();
        removeText();
        renderText(holder, old->position(), "", old->opacity());
    }

    // The places are noted first: replacing one dialog may take another out of a placeholder that they share.
    std::vector<std::pair<int, Node*>> places;
    for (auto dialog = dialogs.rbegin(); dialog != dialogs.rend(); ++dialog)
        places.emplace_back(dialog->index, dialog->image->parent());
    for (const auto& [index, placeholder] : places)
        loadDialogWithIndex(index, placeholder, true);
}
