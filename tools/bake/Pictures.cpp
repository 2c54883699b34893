/*
 * Collects pictures from the list, the sparkle loop and the lettering, then renders them at full
 * size and derives the small ones by halving. Single pictures and titles go straight to files of
 * their own. The pictures of the sheet are rendered in parallel, cut to frames, and then added to
 * two sheets by one thread. Every path goes through the local Render, whose checks make the
 * halving exact.
 */
#include "tools/bake/Pictures.h"

#include "tools/bake/BakeError.h"
#include "tools/bake/Lettering.h"
#include "tools/bake/Parallel.h"
#include "tools/bake/PictureList.h"
#include "tools/bake/Sheet.h"
#include "tools/bake/Sparkles.h"

namespace bake {
namespace {

constexpr int HD_SHEET_SIDE = 4096;
constexpr int SPARKLE_FRAMES = 36;

/// Frames numbered by twos play at 30 a second.
constexpr int SPARKLE_NUMBER_STEP = 2;

/// The sources of the art folder.
struct Art {
    // The drawings are loaded from `drawings_folder`, so that member must stay declared above
    // `drawings`: members are initialised in the order of declaration.
    explicit Art(const std::string& folder)
        : drawings_folder(folder + "/drawings"), drawings(drawings_folder), list(folder + "/pictures.txt") {}

    std::string drawings_folder;
    Drawings drawings;
    PictureList list;
};

// Refuses what later steps cannot handle. An odd side has no exact half, and a blank picture has
// no ink to trim to.
Bitmap Render(const Picture& picture, const Art& art) {
    Bitmap bitmap = picture.Render(art.drawings);
    if (bitmap.Width() % 2 != 0 || bitmap.Height() % 2 != 0)
        throw BakeError(picture.origin, "{} is {}×{}, which cannot be halved exactly", picture.name, bitmap.Width(),
                        bitmap.Height());
    if (bitmap.InkBounds().IsEmpty())
        throw BakeError(picture.origin, "{} is blank", picture.name);
    return bitmap;
}

// Frame 9 is named eol_anim.0018 and shows the time 9/36 = 0.25. The last one shows 35/36 and not
// 1, which would repeat the first frame.
void AddSparkles(std::vector<Picture>& pictures, const Art& art) {
    for (int i = 0; i < SPARKLE_FRAMES; ++i)
        pictures.push_back(art.list.Make(fmt::format("eol_anim.{:04}", i * SPARKLE_NUMBER_STEP), "sparkles",
                                         {{"sparks", Sparks(static_cast<double>(i) / SPARKLE_FRAMES)}},
                                         art.drawings_folder));
}

void AddBannerLetters(std::vector<Picture>& pictures, const Art& art, const LocTable& table,
                      const std::string& facesPath) {
    for (const Language& language : LANGUAGES) {
        // Numbers start again at 01 for each language, in the order in which the lettering returns
        // the letters.
        int number = 0;
        for (const Values& letter : Lettering(table, facesPath, language.code).BannerLetters())
            pictures.push_back(art.list.Make(fmt::format("level_completed_text_{}{:02}", language.code, ++number),
                                             "banner-letter", letter, table.Path()));
    }
}

void SaveSheets(const std::vector<Picture>& pictures, const Art& art, const std::string& dataFolder) {
    // The vector has its full size before the workers start, so each call writes only its own
    // element and needs no lock.
    std::vector<Frame> frames(pictures.size());
    ParallelFor(pictures.size(), [&](std::size_t i) {
        const auto cut = pictures[i].trimmed ? Frame::Trimmed : Frame::Whole;
        frames[i] = cut(Render(pictures[i], art), pictures[i].origin);
    });

    // The sheets are filled after all workers are done, in the order of `pictures`, so a name made
    // twice is always blamed on the later picture.
    Sheet hd, sd;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // The halved copy must be made first, because the next statement moves the frame away.
        sd.Add(pictures[i].name + ".png", frames[i].Halved());
        hd.Add(pictures[i].name + ".png", std::move(frames[i]));
    }
    // Each sheet is packed on its own, since the padding is the same number of pixels in both. A
    // place in sd is therefore not simply half of the one in hd.
    sd.Save(dataFolder + "/sd/1", HD_SHEET_SIDE / 2);
    hd.Save(dataFolder + "/hd/1", HD_SHEET_SIDE);
}

} // namespace

void BakePicture(const std::string& artFolder, const std::string& drawing, const std::string& name,
                 const std::string& dataFolder) {
    const Art art(artFolder);
    Render(art.list.Make(name, drawing, {}, art.drawings_folder), art).SaveHdAndSd(dataFolder, name);
}

void BakeTitles(const std::string& artFolder, const std::string& tablePath, const std::string& facesPath,
                const std::string& dataFolder) {
    const Art art(artFolder);
    const LocTable table(tablePath);
    // The workers share `art` and `table` and only read them. Each builds its own lettering and
    // saves under the name of its own language.
    ParallelFor(std::size(LANGUAGES), [&](std::size_t i) {
        const std::string_view code = LANGUAGES[i].code;
        const Values tagline = Lettering(table, facesPath, code).Tagline();
        const Picture title = art.list.Make(fmt::format("title_{}", code), "title", tagline, art.drawings_folder);
        Render(title, art).SaveHdAndSd(dataFolder, title.name);
    });
}

void BakeSheet(const std::string& artFolder, const std::string& tablePath, const std::string& facesPath,
               const std::string& dataFolder) {
    const Art art(artFolder);
    std::vector<Picture> pictures = art.list.Pictures();
    AddSparkles(pictures, art);
    AddBannerLetters(pictures, art, LocTable(tablePath), facesPath);
    SaveSheets(pictures, art, dataFolder);
}

} // namespace bake
