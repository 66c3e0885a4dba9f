#pragma once

#include "Pages/BookPage.h"

/// Six buttons, each leading out of the book to one of the maker's pages.
class extras_p15 : public BookPage {
public:
    void onEnter() override;

    void openLink(const std::string& url);
};

using extras_p15Reader = QORReader<extras_p15>;
