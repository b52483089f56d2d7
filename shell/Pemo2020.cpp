/*
 * Keeps the about picture in a function-local cache. The picture is read from the application's
 * resources when first asked for and dropped by ReleasePemo2020 or the test reset.
 */
#include "Pemo2020.h"

#include "drawing/Picture.h"

namespace {

struct PictureCache {
    std::string fileName = "Pemo2020.jpg";
    bool firstUseDone = false;
    std::shared_ptr<Picture> pic;
};

PictureCache& Cache() {
    static PictureCache cache;
    return cache;
}

} // namespace

std::shared_ptr<Picture> Pemo2020() {
    PictureCache& cache = Cache();
    if (!cache.firstUseDone) {
        cache.firstUseDone = true;
        cache.pic.reset();
    }
    // A read that gives no picture is not remembered, so the next call tries the file again.
    if (!cache.pic) {
        cache.pic = Picture::OpenFromApp(cache.fileName);
    }
    return cache.pic;
}

void ReleasePemo2020() {
    Cache().pic.reset();
}

void Pemo2020Testing::SetFileName(std::string fileName) {
    Cache().fileName = std::move(fileName);
}

void Pemo2020Testing::ResetCache() {
    Cache().firstUseDone = false;
    Cache().pic.reset();
}
