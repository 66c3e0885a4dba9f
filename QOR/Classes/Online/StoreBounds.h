#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

/// What a store keeps of one feed: the pictures of its first entries, in the feed's order, within a count and a total
/// of bytes, whatever order they arrive in. Entries are named as the feed names them.
class StoreBounds {
public:
    StoreBounds(std::size_t maxEntries, std::uintmax_t maxBytes) : maxEntries(maxEntries), maxBytes(maxBytes) {}

    /// Of entries in their order, with the bytes of their pictures: the names of those beyond the bounds, from the
    /// first that does not fit on.
    std::vector<std::string> beyond(const std::vector<std::pair<std::string, std::uintmax_t>>& entries) const;

    /// The order in which entries keep their pictures. Forgets what was left out by the bytes.
    void rank(std::vector<std::string> order);
    const std::vector<std::string>& ranked() const { return order; }
    /// The entry leaves the order, as if it had never been in it.
    void forget(std::string name);

    /// Whether the picture fits within the bound on bytes in place of the one the entry holds, with those before it,
    /// or instead of some after it, which `leave` is told to give up theirs; then the entry holds it. When it does not
    /// fit, the entry gives up what it held too.
    bool fits(const std::string& name, std::uintmax_t bytes, const std::function<void(const std::string&)>& leave);

    void hold(const std::string& name, std::uintmax_t bytes) { held.insert_or_assign(name, bytes); }
    void release(const std::string& name) { held.erase(name); }
    void releaseAll() { held.clear(); }
    bool holds(const std::string& name) const { return held.contains(name); }

    /// How many entries the bound on bytes left out, from which one on; none when it left out none.
    std::size_t leftOut() const { return firstLeftOut < order.size() ? order.size() - firstLeftOut : 0; }
    const std::string& firstOfLeftOut() const { return order[firstLeftOut]; }

    const std::size_t maxEntries;
    const std::uintmax_t maxBytes;

private:
    std::size_t rankOf(const std::string& name) const;

    std::vector<std::string> order;
    std::map<std::string, std::uintmax_t, std::less<>> held;
    /// Where in `order` the bound on bytes begins to leave entries out.
    std::size_t firstLeftOut = std::string::npos;
};
