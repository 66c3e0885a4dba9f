#pragma once

#include "Core/QORPage.h"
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

    /// Queues the pictures that the entry takes, to decode while the page is built.
    void propertiesRead();

protected:
    /// The shared text that the entry shows in place of the page's own, known from the page's properties; "" for none.
    virtual std::string sharedTextShown() const { return {}; }

    /// Null before the entry, after removeText, and when there is no picture at all.
    engine::Ref<engine::Sprite> textImage;

private:
    struct Dialog {
        int index;
        engine::Ref<engine::Sprite> image;
    };

    std::string pathOfPagePicture(std::string_view kind) const;
    std::string pathOfSharedText(std::string_view name) const;

    std::vector<Dialog> dialogs;
    std::string commonTextName;
    bool onEnterFinished = false;
};
