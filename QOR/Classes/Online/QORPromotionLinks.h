#pragma once

#include "base/Geometry.h"

#include <string>

namespace engine {
class Node;
}

/// The three areas of a promotion, "review", "subscribe" and "sponsor" under the page's "bg": the book in its store,
/// the maker's subscription and its sponsorship page. Where they overlap, the first in that order wins. Their boxes are
/// compared with points of the screen as they stand in "bg", which scenes keep at the origin, unscaled.
class QORPromotionLinks {
public:
    /// A missing area is only left out.
    void find(engine::Node& page);

    /// The link of the area whose box holds the point of the screen, or empty.
    std::string linkAt(engine::Vec2 location) const;
    /// Opens it, if there is one.
    void openAt(engine::Vec2 location) const;

private:
    engine::Node* review = nullptr;
    engine::Node* subscribe = nullptr;
    engine::Node* sponsor = nullptr;
};
