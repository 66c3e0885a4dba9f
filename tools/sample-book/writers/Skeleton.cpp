/*
 * Turns the JSON description of a skeleton into its file of bones, slots, skins and animations,
 * with an atlas of the drawn art beside it. SkeletonWriter gathers its data in the constructor,
 * skins first and then each part's bone and slots, and `write` adds the animations and saves.
 * Along the way it keeps the set-up pose as layers, which `writeSkeleton` returns for scenes to
 * draw. `skeletonPicture` derives its path the same way as the writing does, so a scene can name
 * the atlas of a skeleton that it does not write.
 */
#include "writers/Skeleton.h"

#include "art/Art.h"
#include "source/Words.h"
#include "writers/Atlas.h"
#include "writers/Motions.h"

#include <map>
#include <numbers>

namespace sample {
namespace {

/// Attachments state their own size, so large ones can do with fewer pixels.
constexpr double largestRegion = 1100;

// The name spine_fox_p3_tail gives Spines/fox/p3/spine_fox_p3_tail; the first character of the
// third word is dropped and a p put in its place. An explicit `path` skips the check of the name.
std::string pathOf(const std::string& name, const Json& source) {
    if (source["path"])
        return source["path"].string();
    const auto words = split(name, "_");
    if (words.size() < 3)
        fail("a skeleton is named spine_<word>_p<page>_<element>, or has a \"path\"");
    return fmt::format("Spines/{}/p{}/{}", words[1], words[2].substr(1), name);
}

// All four corners are needed, as a rotation can make any of them the outermost. Each goes in as a
// tiny box, so that it has an extent.
Box transformed(Box box, const cairo_matrix_t& matrix) {
    Box result;
    for (double cornerX : {box.x, box.x + box.width})
        for (double cornerY : {box.y, box.y + box.height}) {
            Vec corner = {cornerX, cornerY};
            cairo_matrix_transform_point(&matrix, &corner.x, &corner.y);
            result = result.united({corner.x, corner.y, 1e-6, 1e-6});
        }
    return result;
}

class SkeletonWriter {
public:
    SkeletonWriter(const Json& source, const Style& style) : source(source), style(style) {
        definitions = source["parts"];
        if (source["art"])
            definitions = Json::object({{"body", Json::object({{"art", source["art"]}, {"hit", source["hit"]}})}})
                              .with(definitions);
        // Other parts without a parent hang from all, which hangs from NULL and that from root,
        // while the clock hangs from root itself and so stays clear of whatever moves all. The
        // source may give these names other parents. Root's empty parent keeps this loop from
        // defining it as a part.
        for (const auto& [name, parent] :
             {std::pair{"root", ""}, {clockBone, "root"}, {"NULL", "root"}, {"all", "NULL"}})
            if (!definitions[name].expanded("art")["parent"] && *parent)
                definitions.set(name, definitions[name].expanded("art").with(Json::object({{"parent", parent}})));
        bones.push(Json::object({{"name", "root"}}));
        parts.push_back({"root"});
        world["root"] = transformOf({}, 0, {1, 1});

        // Skins go before the parts, because addBone and addSlots ask `firstRegions` whether a
        // skin gives the part a picture. The default skin is made even if no part has art, as hit
        // zones are stored in it too.
        skins.set("default", Json::object());
        for (const Json& skin : source["skins"])
            within("skin " + skin.key(), [&] { addSkin(skin); });
        for (const Json& definition : definitions)
            within("part " + definition.key(), [&] {
                addBone(definition.key(), 0);
                addSlots(definition.key(), definition.expanded("art"));
            });
    }

    std::vector<Layer> write(const std::string& path, Output& output) {
        const Vec size = source["size"].pair({bounds.width, bounds.height});
        Json file = Json::object(
            {{"skeleton", Json::object({{"width", size.x}, {"height", size.y}})}, {"bones", bones}, {"slots", slots}});
        for (const Json& skin : skins)
            file.member("skins").push(Json::object({{"name", skin.key()}, {"attachments", skin}}));
        Json animations = Json::object();
        for (const Json& script : source["animations"]) {
            const Json animation =
                within("animation " + script.key(), [&] { return buildAnimation(script.string(), parts, style); });
            for (const Json& event : animation["events"])
                file.member("events").set(event["name"].string(), Json::object());
            animations.set(script.key(), animation);
        }
        file.set("animations", animations);
        output.write(path + ".json", file.dump());
        atlas.writeForSkeleton(path, output);
        return pose;
    }

private:
    /// Parents go first, whatever the drawing order.
    void addBone(const std::string& name, size_t depth) {
        if (world.contains(name))
            return;
        // A chain of parents longer than the number of parts must repeat one. `world` cannot show
        // this, as a part gets its entry there only after its parents are done.
        if (!definitions[name] || depth > definitions.size())
            fail("the parent \"{}\" is no part, or hangs from itself", name);
        const Json part = definitions[name].expanded("art");
        part.allow("art at parent rotation scale alpha color blend hit hitName");
        const std::string parent = part["parent"].string("all");
        addBone(parent, depth + 1);

        const Vec at = part["at"].pair(), scale = part["scale"].pair({1, 1});
        const double rotation = part["rotation"].number();
        // The file counts angles the other way round from the source. Subtracting from 0 rather
        // than negating keeps an unrotated bone at 0 instead of -0.
        bones.push(Json::object({{"name", name},
                                 {"parent", parent},
                                 {"x", at.x},
                                 {"y", at.y},
                                 {"rotation", 0 - rotation},
                                 {"scaleX", scale.x},
                                 {"scaleY", scale.y}}));
        const cairo_matrix_t local = transformOf(at, rotation, scale);
        cairo_matrix_multiply(&world[name], &local, &world.at(parent));
        parts.push_back({name, parent, part["art"] || firstRegions.contains(name), part["alpha"].number(1),
                         style.color(part["color"].string("#ffffff"))});
    }

    void addSkin(const Json& skin) {
        for (const std::string_view language : languagesOf(skin.key())) {
            const std::string name = replaced(skin.key(), "{lang}", language);
            skins.set(name, Json::object());
            for (const Json& art : skin) {
                if (!definitions[art.key()])
                    fail("\"{}\" is no part", art.key());
                // `attach` runs as an argument, so each skin gets its attachment, but only the
                // first skin's region is kept to stand for the part in the set-up pose.
                firstRegions.try_emplace(art.key(), attach(name, art.key(), art, style.in(language)));
            }
        }
    }

    /// Returns the name of the attachment's region, which equal art shares.
    std::string attach(const std::string& skin, const std::string& slot, const Json& art, const Style& artStyle) {
        std::string region = artStyle.identify(art);
        if (!atlas.find(region))
            atlas.add(region, renderArt(art, artStyle, {.largestSide = largestRegion}));
        const Box box = atlas.find(region)->box();
        // An attachment is placed by the centre of its box: from x -30 with width 120, x is 30. It
        // bears the slot's name in whichever skin it is, so changing the skin swaps the picture,
        // and `path` leads to the region.
        skins.member(skin).member(slot).set(slot, Json::object({{"path", region},
                                                                {"x", box.centre().x},
                                                                {"y", box.centre().y},
                                                                {"width", box.width},
                                                                {"height", box.height}}));
        return region;
    }

    void addSlots(const std::string& name, const Json& part) {
        // The part's own art replaces a region that a skin left here.
        if (part["art"])
            firstRegions[name] = attach("default", name, part["art"], style);
        const bool pictured = firstRegions.contains(name);
        if (pictured) {
            const std::string blend = part["blend"].string("normal");
            if (!hasWord("normal add additive multiply screen", blend))
                fail("unknown blend \"{}\"", blend);
            const double alpha = part["alpha"].number(1);
            slots.push(Json::object({{"name", name},
                                     {"bone", name},
                                     {"attachment", name},
                                     {"color", hexColor(style.color(part["color"].string("#ffffff")), alpha)},
                                     {"blend", blend == "add" ? "additive" : blend}}));
            // `pose` grows along with the pictured slots, so both keep the same drawing order. The
            // bounds cover pictures and no hit zones.
            pose.push_back({*atlas.find(firstRegions[name]), world[name], alpha});
            bounds = bounds.united(transformed(pose.back().picture.box(), world[name]));
        }
        // A picture already holds the slot named after the part, so the zone then gets a slot of
        // its own.
        if (const Json& hit = part["hit"]; hit.isArray() || hit.flag())
            addHitZone(pictured ? name + "_hit" : name, name, part);
    }

    void addHitZone(const std::string& slot, const std::string& bone, const Json& part) {
        const Json& hit = part["hit"];
        // A plain true takes the box of the part's art, two numbers are a size around the bone's
        // origin, and four are a point and the size around it.
        const Box box = !hit.isArray()    ? measureArt(part["art"], style)
                        : hit.size() == 4 ? Box::around({hit.at(0).number(), hit.at(1).number()},
                                                        {hit.at(2).number(), hit.at(3).number()})
                                          : Box::around({}, hit.pair());
        if (box.empty())
            fail("a hit zone needs art or a size");
        const std::string name = part["hitName"].string(bone);
        const double right = box.x + box.width, top = box.y + box.height;
        slots.push(Json::object({{"name", slot}, {"bone", bone}, {"attachment", name}}));
        skins.member("default").member(slot).set(
            name, Json::object({{"type", "boundingbox"},
                                {"vertexCount", 4},
                                {"vertices", Json::array({box.x, box.y, right, box.y, right, top, box.x, top})}}));
    }

    const Json& source;
    Style style;
    Json definitions;
    Json bones;
    Json slots = Json::array();
    Json skins;
    std::vector<Part> parts;
    // Leads from each bone's coordinates to the skeleton's. An entry also marks the bone as
    // written.
    std::map<std::string, cairo_matrix_t> world;
    /// For each part with a picture, the one that stands for it.
    std::map<std::string, std::string> firstRegions;
    Atlas atlas;
    std::vector<Layer> pose;
    Box bounds;
};

} // namespace

// A point is scaled first, then turned, then moved, the reverse of the calls. Positive angles turn
// from the y axis towards the x axis: 90 takes (1, 0) to (0, -1).
cairo_matrix_t transformOf(Vec position, double rotation, Vec scale) {
    cairo_matrix_t matrix;
    cairo_matrix_init_translate(&matrix, position.x, position.y);
    cairo_matrix_rotate(&matrix, -rotation * std::numbers::pi / 180);
    cairo_matrix_scale(&matrix, scale.x, scale.y);
    return matrix;
}

std::vector<Layer> writeSkeleton(const std::string& name, const Json& source, const Style& style, Output& output) {
    return within("skeleton " + name, [&] {
        source.allow("name path palette size art hit parts skins animations");
        return SkeletonWriter(source, style.under(source)).write(pathOf(name, source), output);
    });
}

std::string skeletonPicture(const std::string& name, const Json& source) {
    return pathOf(name, source) + ".png";
}

} // namespace sample
