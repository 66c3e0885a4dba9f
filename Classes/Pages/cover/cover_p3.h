#pragma once

#include "Pages/BookPage.h"
#include "Utils/QORMask.h"
#include "Views/cover_p3/View_cover_P3_background.h"
#include "Views/cover_p3/View_cover_P3_cameo.h"
#include "Views/cover_p3/View_cover_P3_vandrel.h"

/// The author's cover. Each visit asks again for leave to send notifications; the answer is the system's.
class cover_p3 : public BookPage {
public:
    cover_p3() {
        registerReaders<View_cover_P3_cameoReader, View_cover_P3_vandrelReader, View_cover_P3_backgroundReader,
                        QORMaskReader>();
    }

    void onEnter() override {
        BookPage::onEnter();
        manager->askNotificationPermission();
    }
};

using cover_p3Reader = QORReader<cover_p3>;
