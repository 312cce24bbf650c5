/*
 * Turns decoded pictures into textures and keeps them under the name and size asked for. Keep
 * starts a scene: it drops what the scene does not name and queues what is lacking with the
 * decoder. Warm then uploads finished pictures over later frames, while Get makes one on the spot
 * if it is still missing. Both paths end in Upload, which notes a failed name so that Get does not
 * try it again before the next Keep.
 */
#include "backends/sdl/PictureCache.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>

namespace zorva {

namespace {

// Sizes of one picture held at once; a picture tweened through sizes reuses the largest.
constexpr size_t kMostSizes = 3;

}  // namespace

// dataDir serves only the decoder made here; one passed in reads from its own folder.
PictureCache::PictureCache(SDL_Renderer* target, std::string dataDir,
                           std::function<void(const std::string&)> tell,
                           std::shared_ptr<PictureDecoder> decoder)
    : target_(target),
      tell_(std::move(tell)),
      decoder_(decoder ? std::move(decoder)
                       : std::make_shared<PictureDecoder>(std::move(dataDir), 0)) {}

PictureCache::~PictureCache() { Clear(); }

void PictureCache::Clear() {
    for (auto& [key, picture] : made_)
        SDL_DestroyTexture(picture.texture);
    made_.clear();
}

size_t PictureCache::bytes() const {
    size_t total = 0;
    for (auto& [key, picture] : made_)
        total += static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 4;
    return total;
}

const PictureCache::Picture* PictureCache::Get(const std::string& name, int width, int height) {
    if (name.empty() || width <= 0 || height <= 0) return nullptr;
    if (auto it = made_.find(KeyView{name, width, height}); it != made_.end()) return &it->second;
    if (unreadable_.count(name)) return nullptr;
    const Picture* largest = nullptr;
    size_t sizes = 0;
    // Keys sort by name, then size, and sizes held are positive, so the entries of this name
    // follow {name, 0, 0} in one run.
    for (auto it = made_.lower_bound(KeyView{name, 0, 0});
         it != made_.end() && it->first.name == name; ++it, ++sizes)
        if (!largest || it->second.width * it->second.height > largest->width * largest->height)
            largest = &it->second;
    // With three sizes held, a fourth gets the one of largest area, for the caller to scale,
    // instead of another decode.
    if (sizes >= kMostSizes) return largest;
    return Make(name, width, height);
}

const PictureCache::Picture* PictureCache::Make(const std::string& name, int width, int height) {
    return Upload(name, width, height, decoder_->Take({name, width, height}));
}

const PictureCache::Picture* PictureCache::Upload(const std::string& name, int width, int height,
                                                  PictureDecoder::Decoded decoded) {
    Picture picture;
    if (decoded.surface) {
        picture.texture = SDL_CreateTextureFromSurface(target_, decoded.surface);
        picture.width = decoded.surface->w;
        picture.height = decoded.surface->h;
        picture.opaque = decoded.opaque;
        SDL_FreeSurface(decoded.surface);
    }
    if (!picture.texture) {
        unreadable_.insert(name);
        if (tell_) tell_(name);
        return nullptr;
    }
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    // Stored under the size asked for, not the texture's own: a 100x100 file wanted at 400x400
    // stays 100x100, and the next Get for 400x400 still finds it. Map nodes do not move, so the
    // pointer holds until Keep or Clear drops the entry.
    return &made_.emplace(Key{name, width, height}, picture).first->second;
}

// Repeats the tests by which Get answers without the decoder, so the two must change together.
bool PictureCache::Settled(const std::string& name, int width, int height) const {
    if (name.empty() || width <= 0 || height <= 0 || unreadable_.count(name)) return true;
    if (made_.count(KeyView{name, width, height})) return true;
    size_t sizes = 0;
    for (auto it = made_.lower_bound(KeyView{name, 0, 0});
         it != made_.end() && it->first.name == name; ++it)
        ++sizes;
    return sizes >= kMostSizes;
}

bool PictureCache::Ready(const std::string& name, int width, int height) {
    if (Settled(name, width, height)) return true;
    PictureDecoder::Key key{name, width, height};
    // Queued first, because the decoder also answers ready for a key it has no job for.
    decoder_->Want(key);
    return decoder_->Ready(key);
}

bool PictureCache::Ready(const std::vector<Want>& shown) {
    std::vector<PictureDecoder::Key> keys;
    for (const Want& want : shown)
        if (!Settled(want.name, want.width, want.height))
            keys.push_back({want.name, want.width, want.height});
    return keys.empty() || decoder_->WantFirst(keys);
}

void PictureCache::Keep(const std::vector<Want>& wanted) {
    // A file that failed gets another try in the new scene, and tell_ may hear of it again.
    unreadable_.clear();
    std::vector<const Want*> usable;
    // Holds views into the names in wanted, which outlives this set.
    std::set<KeyView, std::less<>> keep;
    std::set<PictureDecoder::Key> decoding;
    for (const Want& want : wanted) {
        if (want.name.empty() || want.width <= 0 || want.height <= 0) continue;
        usable.push_back(&want);
        keep.insert(KeyView{want.name, want.width, want.height});
        decoding.insert({want.name, want.width, want.height});
    }
    // What the scene still wants goes on decoding, also what was asked for before it.
    decoder_->Forget(decoding);
    for (auto it = made_.begin(); it != made_.end();) {
        if (keep.count(KeyView{it->first.name, it->first.width, it->first.height})) {
            ++it;
            continue;
        }
        SDL_DestroyTexture(it->second.texture);
        it = made_.erase(it);
    }
    // Decoded in the order the scene names them.
    for (const Want* want : usable)
        if (!made_.count(KeyView{want->name, want->width, want->height}))
            decoder_->Want({want->name, want->width, want->height});
}

bool PictureCache::Warm(double seconds) {
    using Clock = std::chrono::steady_clock;
    auto until = Clock::now() + std::chrono::duration<double>(seconds);
    // The time is checked between pictures, so the last one may run past it.
    while (Clock::now() < until) {
        std::optional<PictureDecoder::Finished> next = decoder_->Next();
        if (!next) break;
        const PictureDecoder::Key& key = next->key;
        // Another size of this name may have failed meanwhile. The surface is ours once Next
        // returns it, so a skipped one is freed here.
        if (made_.count(KeyView{key.name, key.width, key.height}) || unreadable_.count(key.name)) {
            SDL_FreeSurface(next->picture.surface);
            continue;
        }
        Upload(key.name, key.width, key.height, next->picture);
    }
    // Pictures still queued or being decoded count too, so true can come back with time left over.
    return decoder_->pending() > 0;
}

}  // namespace zorva
