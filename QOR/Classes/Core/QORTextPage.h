#pragma once

#include "Core/QORPage.h"
#include "loader/NodeReader.h"
#include "scene/Sprite.h"

/// A page with narration: pictures of its text and dialogs in the reader's language.
class QORTextPage : public QORPage {
public:
    void onEnter() override;

    /// Redraws the text and the dialogs in the current language.
    virtual void changeLanguage();

    /// Draws the text across the visible width, centred on `position` in `parent` (null: the page). The first `name`
    /// that is not empty selects that shared text for the rest of the page's life, and replaces the text on show.
    virtual void renderText(engine::Node* parent, engine::Vec2 position, std::string_view name, float opacity);
    void removeText();

    /// Puts a dialog of this page into the placeholder, with `replace` in place of its first child. A dialog that has
    /// no picture is skipped.
    void loadDialogWithIndex(int index, engine::Node* parent, bool replace = false);

    bool isOnEnterFinished() const { return onEnterFinished; }

    /// The text and the dialogs, in the reader's language, of the page whose scene file that is, to decode ahead of
    /// its entry, which shows most of them.
    static void namePictures(std::string_view scenePath, const engine::NodeRecord& root,
                             std::vector<std::string>& pictures);

protected:
    static std::string pathOfSharedText(const QORBookModel& book, std::string_view name);

    /// Null before the entry, after removeText, and when there is no picture at all.
    engine::Ref<engine::Sprite> textImage;

private:
    struct Dialog {
        int index;
        engine::Ref<engine::Sprite> image;
    };

    static std::string pathOfPagePicture(const QORBookModel& book, std::pair<int, int> chapterAndPage,
                                         std::string_view kind);
    std::string pathOfPagePicture(std::string_view kind) const;

    std::vector<Dialog> dialogs;
    std::string commonTextName;
    bool onEnterFinished = false;
};
