/*
 * Decides which pictures stay within a count and a byte total, with earlier entries taking
 * precedence over later ones. An order is set first; each arriving picture is then weighed against
 * the bytes held, and later holders give way to it.
 */
#include "Online/StoreBounds.h"

#include <algorithm>

std::vector<std::string> StoreBounds::beyond(const std::vector<std::pair<std::string, std::uintmax_t>>& entries) const {
    std::vector<std::string> names;
    std::uintmax_t bytes = 0;
    for (std::size_t kept = 0; const auto& [name, size] : entries) {
        bytes += size;
        if (names.empty() && kept < maxEntries && bytes <= maxBytes)
            ++kept;
        else
            names.push_back(name);
    }
    return names;
}

void StoreBounds::forget(std::string name) {
    std::erase(order, name);
    held.erase(name);
}

void StoreBounds::rank(std::vector<std::string> names) {
    order = std::move(names);
    // The mark is an index into the old order, so it means nothing in the new one.
    firstLeftOut = std::string::npos;
}

std::size_t StoreBounds::rankOf(const std::string& name) const {
    return static_cast<std::size_t>(std::ranges::find(order, name) - order.begin());
}

bool StoreBounds::fits(const std::string& name, std::uintmax_t bytes,
                       const std::function<void(const std::string&)>& leave) {
    const std::size_t rank = rankOf(name);
    std::uintmax_t total = bytes;
    for (const auto& [heldName, heldBytes] : held)
        if (heldName != name)
            total += heldBytes;
    // What comes later goes first, so that whatever order the pictures arrive in, those kept are the first that fit.
    while (rank < firstLeftOut && total > maxBytes) {
        auto latest = held.end();
        for (auto other = held.begin(); other != held.end(); ++other)
            if (other->first != name && (latest == held.end() || rankOf(other->first) > rankOf(latest->first)))
                latest = other;
        if (latest == held.end() || rankOf(latest->first) < rank) {
            firstLeftOut = rank;
            break;
        }
        firstLeftOut = rankOf(latest->first);
        total -= latest->second;
        // Copied because the erase destroys the key.
        const std::string left = latest->first;
        held.erase(latest);
        leave(left);
    }
    if (rank >= firstLeftOut) {
        if (held.erase(name) > 0)
            leave(name);
        return false;
    }
    held.insert_or_assign(name, bytes);
    return true;
}
