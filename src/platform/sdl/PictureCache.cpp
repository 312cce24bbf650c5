/*
 * Turns picture files into textures already scaled to the size they are drawn at, and holds them
 * by name and requested size. Keep drops what a new scene does not want and queues what it still
 * lacks, Warm works through that queue in slices of time, and Get serves a draw, making the
 * picture on the spot if it was not warmed. Both routes end in Make, which notes a failed name in
 * unreadable_ so that it is not read again until the next Keep.
 */
#include "platform/sdl/PictureCache.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>

#include "platform/BoundedFile.hpp"
#include "platform/sdl/Resample.hpp"

namespace zorva {

namespace {

// Grown past this many times its file's area a picture gains nothing but memory: it is
// kept at the file's size and scaled as it is drawn.
constexpr double kMostGrowth = 4;
// Sizes of one picture held at once; a picture tweened through sizes reuses the largest.
constexpr size_t kMostSizes = 3;
constexpr size_t kLargestPictureBytes = size_t{64} << 20;  // of a picture file

// Through a bounded read: a picture's name may lead to a pipe or a device as well.
SDL_Surface* LoadPicture(const std::string& path) {
    FileBytes read = ReadBoundedFile(path, kLargestPictureBytes);
    if (!read.bytes) return nullptr;
    // The stream reads straight from these bytes, so they have to live until the decode is done;
    // IMG_Load_RW closes the stream itself.
    SDL_RWops* rw = SDL_RWFromConstMem(read.bytes->data(), static_cast<int>(read.bytes->size()));
    return rw ? IMG_Load_RW(rw, 1) : nullptr;
}

// Judges the text alone, without touching the disk: "ui/star" passes, while "/star", "../star" and
// even "a..b" are refused.
bool InsideData(const std::string& name) {
    return !name.empty() && name[0] != '/' && name.find("..") == std::string::npos &&
           name.find('\\') == std::string::npos;
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer* target, std::string dataDir,
                           std::function<void(const std::string&)> tell)
    : target_(target), dataDir_(std::move(dataDir)), tell_(std::move(tell)) {}

PictureCache::~PictureCache() { Clear(); }

// Destroys the textures too, so it has to run while the SDL renderer still exists, and pointers
// from Get are dead afterwards.
void PictureCache::Clear() {
    for (auto& [key, picture] : made_)
        SDL_DestroyTexture(picture.texture);
    made_.clear();
}

size_t PictureCache::bytes() const {
    size_t total = 0;
    for (auto& [key, picture] : made_)
        total += static_cast<size_t>(picture.width) * picture.height * 4;
    return total;
}

// Null means there is nothing to draw: an empty name, a size of zero or less, or a picture that
// failed before. Otherwise the pointer holds until Keep drops that size or Clear runs.
const PictureCache::Picture* PictureCache::Get(const std::string& name, int width, int height) {
    if (name.empty() || width <= 0 || height <= 0) return nullptr;
    if (auto it = made_.find(KeyView{name, width, height}); it != made_.end()) return &it->second;
    if (unreadable_.count(name)) return nullptr;
    const Picture* largest = nullptr;
    size_t sizes = 0;
    // Sizes asked for are above zero, so a key of 0 by 0 sorts ahead of every size of this name
    // and the walk meets them all in one run.
    for (auto it = made_.lower_bound(KeyView{name, 0, 0});
         it != made_.end() && it->first.name == name; ++it, ++sizes)
        if (!largest || it->second.width * it->second.height > largest->width * largest->height)
            largest = &it->second;
    if (sizes >= kMostSizes) return largest;
    return Make(name, width, height);
}

const PictureCache::Picture* PictureCache::Make(const std::string& name, int width, int height) {
    SDL_Surface* file = nullptr;
    if (InsideData(name)) {
        std::string path = dataDir_ + "/" + name;
        file = LoadPicture(path);
        if (!file && name.find('.') == std::string::npos) file = LoadPicture(path + ".png");
    }
    if (!file) {
        unreadable_.insert(name);
        if (tell_) tell_(name);
        return nullptr;
    }
    int w = width, h = height;
    // A 100x100 file asked for at 200x200 is resampled, being exactly four times the area; at
    // 300x300 it stays 100x100. The product is taken in double so that large sizes cannot overflow
    // an int.
    if (static_cast<double>(w) * h > kMostGrowth * file->w * file->h) {
        w = file->w;
        h = file->h;
    }
    SDL_Surface* sized = w == file->w && h == file->h
                             ? SDL_ConvertSurfaceFormat(file, SDL_PIXELFORMAT_ARGB8888, 0)
                             : Resample(file, w, h);
    SDL_FreeSurface(file);
    Picture picture;
    if (sized) {
        picture.texture = SDL_CreateTextureFromSurface(target_, sized);
        picture.width = sized->w;
        picture.height = sized->h;
        picture.opaque = Opaque(sized);
        SDL_FreeSurface(sized);
    }
    if (!picture.texture) {
        unreadable_.insert(name);
        if (tell_) tell_(name);
        return nullptr;
    }
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    // Filed under the size asked for, even when the texture was kept smaller, so the same request
    // finds it next time.
    return &made_.emplace(Key{name, width, height}, picture).first->second;
}

void PictureCache::Keep(const std::vector<Want>& wanted) {
    unreadable_.clear();
    queue_.clear();
    // These keys only view the names in wanted, which outlives the set; the queue takes copies
    // because Warm runs later.
    std::set<KeyView, std::less<>> keep;
    for (const Want& want : wanted) {
        if (want.name.empty() || want.width <= 0 || want.height <= 0) continue;
        keep.insert(KeyView{want.name, want.width, want.height});
    }
    for (auto it = made_.begin(); it != made_.end();) {
        if (keep.count(KeyView{it->first.name, it->first.width, it->first.height})) {
            ++it;
            continue;
        }
        SDL_DestroyTexture(it->second.texture);
        it = made_.erase(it);
    }
    // Made in the order the scene names them: the queue is worked from its back.
    for (auto it = wanted.rbegin(); it != wanted.rend(); ++it)
        if (keep.count(KeyView{it->name, it->width, it->height}) &&
            !made_.count(KeyView{it->name, it->width, it->height}))
            queue_.push_back(*it);
}

// Returns true while work is left. The clock is checked before each picture and not during one, so
// a large file can overrun the slice.
bool PictureCache::Warm(double seconds) {
    using Clock = std::chrono::steady_clock;
    auto until = Clock::now() + std::chrono::duration<double>(seconds);
    while (!queue_.empty() && Clock::now() < until) {
        Want want = std::move(queue_.back());
        queue_.pop_back();
        // Get may have made or failed this picture since it was queued, and the scene may name it
        // twice.
        if (!made_.count(KeyView{want.name, want.width, want.height}) &&
            !unreadable_.count(want.name))
            Make(want.name, want.width, want.height);
    }
    return !queue_.empty();
}

}  // namespace zorva
