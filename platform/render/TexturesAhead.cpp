#include "render/TexturesAhead.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace engine {
namespace {

/// By the path as queued. A batch queues no file held here or queued by another, so each belongs to one scene.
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

/// Those of scenes still to come, in the order made, which is the order of their making at rest.
std::vector<TexturesAhead*>& makingAtRest() {
    static auto& making = *new std::vector<TexturesAhead*>;
    return making;
}

} // namespace

TexturesAhead::TexturesAhead(PictureDecoder::Batch batch) : pictures(std::move(batch)) {
    makingAtRest().push_back(this);
}

void TexturesAhead::makeSomeAtRest() {
    std::size_t spent = 0;
    for (TexturesAhead* textures : makingAtRest())
        if (spent < madeAFrame)
            spent += textures->upload(madeAFrame - spent);
}

TexturesAhead::~TexturesAhead() {
    std::erase(makingAtRest(), this);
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

std::size_t TexturesAhead::upload(std::size_t bytes) {
    std::size_t spent = 0;
    while (spent < bytes) {
        if (!underWay) {
            auto decoded = pictures.takeDecoded();
            if (!decoded)
                return spent;
            underWayPath = std::move(decoded->first);
            underWayDamage = decoded->second.image.damage();
            underWay.emplace(underWayPath, std::move(decoded->second.image), std::move(decoded->second.ink));
        }
        if (!underWay->isBegun()) {
            // Making a texture's storage faults it all in at once, in one call: a frame begins one picture at most,
            // unless they are small.
            if (spent > 0 && spent + underWay->size() > bytes)
                return bytes;
            spent += underWay->size();
        }
        spent += underWay->send(copyingIsCheaper * (bytes - std::min(spent, bytes))) / copyingIsCheaper;
        if (!underWay->isDone())
            return std::max(spent, bytes);
        finish();
    }
    return spent;
}

void TexturesAhead::nowBuilding() {
    std::erase(makingAtRest(), this);
    if (underWay) {
        underWay->send(SIZE_MAX);
        finish();
    }
    pictures.nowBuilding();
}

void TexturesAhead::handOver(TexturesAhead& to, const std::function<bool(std::string_view)>& named) {
    if (underWay && named(underWayPath)) {
        underWay->send(SIZE_MAX);
        finish();
    }
    pictures.handOver(to.pictures, named);
    std::erase_if(made, [&](std::string& path) {
        if (!named(path))
            return false;
        to.made.push_back(std::move(path));
        return true;
    });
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
    for (const TexturesAhead* textures : makingAtRest())
        if (textures->underWay)
            add(*textures->underWay->texture());
    return usage;
}

} // namespace engine
