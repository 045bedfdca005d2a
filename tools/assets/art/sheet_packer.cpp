/*
 * Packs rendered pictures onto texture pages, and declares the images and the JSON lists that
 * describe them. pack() has to run before declareLists(), since it fills pagesOf_, from which the
 * lists are written. Pictures are rendered in parallel, then those with a sheet are grouped by
 * sheet and page, and the others are declared singly. Within a group, pictures with equal pixels
 * share a stamp, fillPage() gives the stamps their places, and addPage() declares the result.
 * Pictures are known by their index, which holds for pictures_ and rasters_ alike.
 */
#include "assets/art/sheet_packer.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>
#include <stb_rect_pack.h>

#include "assets/art/texture_form.h"
#include "engine/render/texture_form.h"

namespace vorthane::assets {
namespace {

using nlohmann::json;

/// The largest texture that every device in use offers.
constexpr int pageSize = 2048;
// Kept free on each side of a stamp, so the pixels of two neighbours are at least four apart.
constexpr int margin = 2;

/// Pixels on a page, and all the pictures that came out as those very pixels.
struct Stamp {
    // Shared, because stamps are copied for each trial packing and into the build jobs, and the
    // PNG need not be copied with them.
    std::shared_ptr<const Raster> raster;
    // Indexes into the packer's pictures.
    std::vector<std::size_t> pictures;
    // The top left corner of the pixels themselves, inside the margin. It is set once fillPage()
    // has found a place.
    int x = 0;
    int y = 0;
};

// The size is as far as the stamps reach, margins included, and may be much less than pageSize.
struct Page {
    std::vector<Stamp> stamps;
    int width = 0;
    int height = 0;
};

/// Fills a page and leaves in `waiting` what did not fit.
Page fillPage(std::vector<Stamp>& waiting) {
    std::vector<stbrp_rect> places(waiting.size());
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        places[i].w = waiting[i].raster->box.width + 2 * margin;
        places[i].h = waiting[i].raster->box.height + 2 * margin;
    }
    stbrp_context context;
    // With a node for each column of the page, stb_rect_pack need not round widths up. The context
    // points into this vector, which must therefore live until the packing is done.
    std::vector<stbrp_node> skyline(pageSize);
    stbrp_init_target(&context, pageSize, pageSize, skyline.data(), pageSize);
    // The rectangles come back in the order in which they were given, so places[i] still belongs
    // to waiting[i].
    stbrp_pack_rects(&context, places.data(), static_cast<int>(places.size()));

    Page page;
    std::vector<Stamp> left;
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        const stbrp_rect& place = places[i];
        if (!place.was_packed) {
            left.push_back(std::move(waiting[i]));
            continue;
        }
        // The packed size includes the margin on both sides, so a place at 0 puts the pixels at 2.
        waiting[i].x = place.x + margin;
        waiting[i].y = place.y + margin;
        page.stamps.push_back(std::move(waiting[i]));
        page.width = std::max(page.width, place.x + place.w);
        page.height = std::max(page.height, place.y + place.h);
    }
    // The placed stamps have been moved from, so the list is replaced by those left over, in their
    // old order.
    waiting = std::move(left);
    return page;
}

// A trial only: the stamps are taken by value, since fillPage() changes its list.
bool fitOnOnePage(std::vector<Stamp> stamps) {
    fillPage(stamps);
    return stamps.empty();
}

/// What is drawn together: all the pieces of a skeleton, whose names begin with its own and a slash, or else a picture
/// alone.
std::string_view drawnWith(std::string_view name) {
    // Without a slash the search gives npos and the whole name is kept: "bear/arm.png" gives
    // "bear", "tree.png" gives itself. The result points into the name, which must outlive it.
    return name.substr(0, name.find('/'));
}

Bitmap compose(const Page& page) {
    Bitmap image(page.width, page.height);
    for (const Stamp& stamp : page.stamps) image.paste(Bitmap::fromPng(stamp.raster->png), stamp.x, stamp.y, margin);
    return image;
}

/// The page as a PNG, and beside it in the form that the game loads.
void declareImage(const std::string& name, const Page& page, Build& build) {
    // The page's pixels depend on the stamps and their places alone, so picture names are left out
    // of the key.
    Key key("page 1");
    for (const Stamp& stamp : page.stamps) {
        key.add(stamp.raster->key.text()).add(std::to_string(stamp.x)).add(std::to_string(stamp.y));
    }
    // The page is captured by value, because the caller's page is gone once the call that made it
    // returns.
    build.addJob(name, key, [page] { return compose(page).toPng(); });
    // A label of its own keeps this form's key apart from the PNG's, while any change to the page
    // changes both.
    build.addJob(engine::texture_form::fileFor(name), Key("texture 2").add(key.text()),
                 [page] { return encodeTextureForm(compose(page)); });
}

void declareLooseImage(const std::string& name, const std::shared_ptr<const Raster>& raster, Build& build) {
    // The PNG is already at hand, so it is added as a file, and only the game's form needs a job.
    build.addFile(name, raster->png);
    build.addJob(engine::texture_form::fileFor(name), Key("texture 2").add(raster->key.text()),
                 [raster] { return encodeTextureForm(Bitmap::fromPng(raster->png)); });
}

json describeFrame(const Picture& picture, const Raster& raster, const Stamp& stamp) {
    // At density 2, 30 pixels are 15 points.
    const auto points = [&](int pixels) { return pixels / picture.density; };
    const PixelBox& box = raster.box;
    // The rectangle on the page stays in pixels, counted from the top. The bounds are in points
    // and counted from the canvas's bottom: with a canvas 100 high, a box at y 10 and 30 high lies
    // 60 pixels up.
    json frame{
        {"rect", {stamp.x, stamp.y, box.width, box.height}},
        {"size", {points(raster.canvasWidth), points(raster.canvasHeight)}},
        {"bounds",
         {points(box.x), points(raster.canvasHeight - box.y - box.height), points(box.width), points(box.height)}}};
    if (!picture.insets.empty()) frame["insets"] = picture.insets;
    return frame;
}

// Holds the pictures and the build by reference, so both must outlive it.
class SheetPacker {
public:
    SheetPacker(const std::vector<Picture>& pictures, Build& build)
        : pictures_(pictures), rasters_(pictures.size()), build_(build) {}

    void pack() {
        checkNames();
        // rasters_ already has its full size and each task writes only its own slot, so the tasks
        // need no lock for it.
        runInParallel(pictures_.size(),
                      [&](std::size_t i) { rasters_[i] = std::make_shared<Raster>(rasterise(pictures_[i], build_)); });

        // An ordered map, so that the order of the pages, and with it their numbers, follows from
        // the names. Members keep the order of the pictures.
        std::map<std::pair<std::string, std::string>, std::vector<std::size_t>> groups;
        for (std::size_t i = 0; i < pictures_.size(); ++i) {
            if (pictures_[i].sheet.empty()) {
                declareLooseImage(pictures_[i].name, rasters_[i], build_);
            } else {
                groups[{pictures_[i].sheet, pictures_[i].page}].push_back(i);
            }
        }
        for (const auto& [place, members] : groups) packGroup(place.first, place.second, members);
    }

    void declareLists(AtlasContents atlases) {
        std::vector<std::string> sheets;
        for (const auto& [sheet, pages] : pagesOf_) {
            declareList(sheet + ".plist", {sheet});
            // Each sheet also joins the atlas of its own name, which is created here if the caller
            // gave none.
            atlases[sheet].push_back(sheet);
            sheets.push_back(sheet);
        }
        for (const auto& [atlas, members] : atlases) declareList(atlas + ".atlas", members);
        declareList(allSheetsFile, sheets);
    }

private:
    void checkNames() const {
        std::map<std::string_view, const Location*> seen;
        for (const Picture& picture : pictures_) {
            // A repeated name leaves the first entry in place, and the message names its file. The
            // check spans loose images and all sheets.
            const auto [first, isNew] = seen.emplace(picture.name, &picture.where);
            if (!isNew) throw SourceError(picture.where, picture.name + " is also drawn in " + first->second->file);
        }
    }

    std::vector<Stamp> makeStamps(const std::vector<std::size_t>& members) const {
        std::vector<Stamp> stamps;
        // The keys point into the PNGs held by rasters_, which stay unchanged here. Equal PNGs
        // have equal sizes but may lie elsewhere on their canvases, so describeFrame() is given
        // each picture's own raster.
        std::map<std::string_view, std::size_t> stampOfPixels;
        for (const std::size_t i : members) {
            // With the margins a side may be 2044 at most. A larger stamp would never find a
            // place, and the loop in packGroup() would not end.
            if (std::max(rasters_[i]->box.width, rasters_[i]->box.height) + 2 * margin > pageSize) {
                throw SourceError(pictures_[i].where, pictures_[i].name + " is too large for a sheet; make it loose");
            }
            // The value is the index that a new stamp is about to get. For known pixels it is
            // ignored and the entry keeps the earlier stamp's index.
            const auto [entry, isNew] = stampOfPixels.emplace(rasters_[i]->png, stamps.size());
            if (isNew) stamps.push_back({rasters_[i], {}});
            stamps[entry->second].pictures.push_back(i);
        }
        return stamps;
    }

    void packGroup(const std::string& sheet, const std::string& pageName, const std::vector<std::size_t>& members) {
        std::vector<Stamp> stamps = makeStamps(members);
        if (!pageName.empty()) {
            // A named page is a promise that its pictures share one texture, so leftovers are an
            // error and not a second page.
            const Page page = fillPage(stamps);
            if (!stamps.empty()) {
                throw SourceError(pictures_[members.front()].where, "the page '" + pageName + "' is over-full");
            }
            return addPage(sheet, page);
        }
        for (std::vector<Stamp>& pageStamps : shareOutPages(std::move(stamps))) {
            while (!pageStamps.empty()) addPage(sheet, fillPage(pageStamps));
        }
    }

    /// Shares the stamps of a sheet out among pages, keeping together what is drawn together so that it can be drawn
    /// in one call: the largest groups first, each on the first page with room for it. On each page the stamps keep
    /// their order, so that a sheet of one page comes out as it always did.
    std::vector<std::vector<Stamp>> shareOutPages(std::vector<Stamp> stamps) const {
        if (fitOnOnePage(stamps)) return {std::move(stamps)};

        // Pixels that pictures of several groups share are stamped once for each group.
        for (std::size_t i = 0, count = stamps.size(); i < count; ++i) {
            std::map<std::string_view, std::vector<std::size_t>> byGroup;
            for (const std::size_t picture : stamps[i].pictures)
                byGroup[drawnWith(pictures_[picture].name)].push_back(picture);
            if (byGroup.size() == 1) continue;
            // The first group keeps this stamp and the others get copies: pixels shared by
            // "bear/eye.png" and "fox/eye.png" end up as two stamps with one picture each.
            stamps[i].pictures = byGroup.begin()->second;
            for (auto group = std::next(byGroup.begin()); group != byGroup.end(); ++group) {
                // The count was taken before the loop, so the stamps added here are not visited.
                // They belong to a single group already.
                stamps.push_back({stamps[i].raster, group->second});
            }
        }

        std::map<std::string_view, std::vector<std::size_t>> groups;
        for (std::size_t i = 0; i < stamps.size(); ++i) {
            // After the split all pictures of a stamp are of one group, so the first can speak for
            // them.
            groups[drawnWith(pictures_[stamps[i].pictures.front()].name)].push_back(i);
        }
        const auto area = [&](const std::vector<std::size_t>& group) {
            long pixels = 0;
            for (const std::size_t i : group) {
                pixels += static_cast<long>(stamps[i].raster->box.width + 2 * margin) *
                          (stamps[i].raster->box.height + 2 * margin);
            }
            return pixels;
        };
        // Points into the map above, which must not change while these pointers are in use.
        std::vector<const std::vector<std::size_t>*> largestFirst;
        largestFirst.reserve(groups.size());
        for (const auto& [name, group] : groups) largestFirst.push_back(&group);
        // Groups of equal area stay in the map's order by name, so the same input gives the same
        // pages.
        std::ranges::stable_sort(largestFirst, std::greater{}, [&](const auto* group) { return area(*group); });

        std::vector<std::vector<std::size_t>> pages;
        // Works on a copy of the page, so that a trial leaves the real one alone.
        const auto withGroup = [&](std::vector<std::size_t> page, const std::vector<std::size_t>& group) {
            page.insert(page.end(), group.begin(), group.end());
            // Sorting the indexes restores the stamps' order. The trial and the final packing thus
            // see the same list, and what fitted in the one fits in the other.
            std::ranges::sort(page);
            return page;
        };
        // Copies the stamps and does not move them, since later trials need them again.
        const auto stampsOf = [&](const std::vector<std::size_t>& page) {
            std::vector<Stamp> chosen;
            chosen.reserve(page.size());
            for (const std::size_t i : page) chosen.push_back(stamps[i]);
            return chosen;
        };
        for (const auto* group : largestFirst) {
            const auto room = std::ranges::find_if(
                pages, [&](const auto& page) { return fitOnOnePage(stampsOf(withGroup(page, *group))); });
            // A group too large for any page goes on pages of its own.
            if (room == pages.end()) {
                pages.push_back(withGroup({}, *group));
            } else {
                *room = withGroup(*room, *group);
            }
        }

        std::vector<std::vector<Stamp>> shared;
        shared.reserve(pages.size());
        for (const auto& page : pages) shared.push_back(stampsOf(page));
        return shared;
    }

    void addPage(const std::string& sheet, const Page& page) {
        // A new sheet starts as a null value, which counts as empty and turns into an array at the
        // first push_back().
        json& pages = pagesOf_[sheet];
        // The first page has the sheet's plain name and later ones are numbered from 2:
        // "hero.png", then "hero.2.png". The page must be added only after this, or the count
        // would be off.
        const std::string image = sheet + (pages.empty() ? "" : "." + std::to_string(pages.size() + 1)) + ".png";
        declareImage(image, page, build_);

        json frames;
        for (const Stamp& stamp : page.stamps) {
            for (const std::size_t i : stamp.pictures) {
                // Pictures that share a stamp get the same place on the page, but size and bounds
                // of their own.
                frames[pictures_[i].name] = describeFrame(pictures_[i], *rasters_[i], stamp);
            }
        }
        pages.push_back({{"image", image}, {"size", {page.width, page.height}}, {"frames", frames}});
    }

    void declareList(const std::string& file, const std::vector<std::string>& sheets) {
        // Starts as an array, so that a list without pages is written as one and not as null.
        json pages = json::array();
        for (const std::string& sheet : sheets) {
            // An atlas may name a sheet that has no pictures. The error gives the list's file, as
            // no place in a source is known here.
            if (!pagesOf_.contains(sheet)) throw SourceError({file}, "no picture is on the sheet '" + sheet + "'");
            for (const json& page : pagesOf_.at(sheet)) pages.push_back(page);
        }
        build_.addFile(file, json{{"pages", pages}}.dump());
    }

    const std::vector<Picture>& pictures_;
    // One for each picture, at the same index. The slots are null until pack() has rendered them.
    std::vector<std::shared_ptr<const Raster>> rasters_;
    Build& build_;
    // The pages of each sheet in the order in which they were added, ready to be copied into every
    // list that names the sheet.
    std::map<std::string, json> pagesOf_;
};

}  // namespace

void packPictures(const std::vector<Picture>& pictures, AtlasContents atlases, Build& build) {
    SheetPacker packer(pictures, build);
    packer.pack();
    packer.declareLists(std::move(atlases));
}

}  // namespace vorthane::assets
