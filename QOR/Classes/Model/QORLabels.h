#pragma once

#include "files/PropertyList.h"

/// The texts of the interface, each in every language of the book.
class QORLabels {
public:
    /// Empty when the file lacks it.
    std::string text(std::string_view key, std::string_view language) const { return texts[key][language].asString(); }

private:
    engine::Value texts = engine::readPropertyList("Plist/LabelStrings.plist");
};
