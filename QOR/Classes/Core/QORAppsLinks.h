#pragma once

#include <string>
#include <string_view>

class QORAppsLinks {
public:
    /// The store link of the named book, or of "all" the maker's books; empty for an unknown name. This book's own
    /// link also tells where the reader is.
    static std::string getLink(std::string_view bookName);
};
