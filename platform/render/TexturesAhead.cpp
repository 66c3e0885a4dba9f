#include "render/TexturesAhead.h"

#include <cstdint>
#include <unordered_map>

namespace engine {
namespace {

/// By the path as queued. One scene is ahead at a time, and a batch queues no file held here, so each belongs to one.
struct MadeAhead {
    Ref<Texture> texture;
    /// Said when its page takes it, as a picture decoded there would be.
    std::string damage;
};

std::unordered_map<std::string, MadeAhead>& madeAhead() {
    static auto& made = *new std::unordered_map<std::string, MadeAhead>;
    return made;
}

/// Copying bands into a texture's storage, once made, costs this much less a byte than making it (measured here: 0.18
/// against 0.95 ms a megabyte).
constexpr std::size_t copyingIsCheaper = 5;

/// Made while the reader rests, so that the build frame of the next page finds them: about this much a frame, which
/// takes a few milliseconds here.
constexpr std::size_t madeAFrame = 4 << 20;

TexturesAhead* makingAtRest = nullptr;

} // namespace

TexturesAhead::TexturesAhead(PictureDecoder::Batch batch) : pictures(std::move(batch)) {
    makingAtRest = this;
}

void TexturesAhead::makeSomeAtRest() {
    if (makingAtRest)
        makingAtRest->upload(madeAFrame);
}

TexturesAhead::~TexturesAhead() {
    if (makingAtRest == this)
        makingAtRest = nullptr;
    std::vector<std::string> untaken;
    if (underWay)
        untaken.push_back(std::move(underWayPath));
    underWay.reset();
    for (std::string& path : made)
        if (madeAhead().erase(path))
            untaken.push_back(std::move(path));
    for (const std::string& path : untaken)
        PictureDecoder::instance().forgotten.send(path);
}

void TexturesAhead::upload(std::size_t bytes) {
    std::size_t spent = 0;
    while (spent < bytes) {
        if (!underWay) {
            auto decoded = pictures.takeDecoded();
            if (!decoded)
                return;
            underWayPath = std::move(decoded->first);
            underWayDamage = decoded->second.image.damage();
            underWay.emplace(underWayPath, std::move(decoded->second.image), std::move(decoded->second.ink));
        }
        if (!underWay->isBegun()) {
            // Making a texture's storage faults it all in at once, in one call: a frame begins one picture at most,
            // unless they are small.
            if (spent > 0 && spent + underWay->size() > bytes)
                return;
            spent += underWay->size();
        }
        spent += underWay->send(copyingIsCheaper * (bytes - std::min(spent, bytes))) / copyingIsCheaper;
        if (!underWay->isDone())
            return;
        finish();
    }
}

void TexturesAhead::nowBuilding() {
    if (makingAtRest == this)
        makingAtRest = nullptr;
    if (underWay) {
        underWay->send(SIZE_MAX);
        finish();
    }
    pictures.nowBuilding();
}

void TexturesAhead::finish() {
    madeAhead().emplace(underWayPath, MadeAhead{underWay->texture(), std::move(underWayDamage)});
    made.push_back(std::move(underWayPath));
    underWay.reset();
}

Ref<Texture> TexturesAhead::take(std::string_view path) {
    const auto found = madeAhead().find(std::string(path));
    if (found == madeAhead().end())
        return nullptr;
    Ref<Texture> texture = std::move(found->second.texture);
    Image::logDamage(path, found->second.damage);
    madeAhead().erase(found);
    PictureDecoder::instance().taken.send(path, true);
    return texture;
}

bool TexturesAhead::holds(std::string_view path) {
    return madeAhead().contains(std::string(path));
}

Texture::Usage TexturesAhead::held() {
    Texture::Usage usage;
    const auto add = [&](const Texture& texture) {
        ++usage.count;
        usage.bytes += texture.byteSize();
    };
    for (const auto& [path, ahead] : madeAhead())
        add(*ahead.texture);
    if (makingAtRest && makingAtRest->underWay)
        add(*makingAtRest->underWay->texture());
    return usage;
}

} // namespace engine
