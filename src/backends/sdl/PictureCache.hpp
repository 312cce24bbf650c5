// The pictures a renderer draws: each file of the data folder decoded once and
// resampled to the pixel size it is drawn at, so a frame copies it one to one.
// What is held follows the scene: when one opens, the pictures it names stay
// (and those not made yet are decoded, on workers where there are any, and turned
// into textures a few at a time in later frames), the rest go; a picture first
// drawn during a scene stays until the next one opens.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "backends/sdl/PictureDecoder.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace zorva {

class PictureCache {
  public:
    struct Want {
        std::string name;
        int width = 0, height = 0;  // output pixels
    };
    struct Picture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;  // may differ from the size asked for (see Get)
        bool opaque = false;        // no pixel lets anything through
    };

    // `tell` hears once about each picture that cannot be read. Without a decoder of the
    // caller's, every picture is decoded on the caller's thread, in the order asked for.
    PictureCache(SDL_Renderer* target, std::string dataDir,
                 std::function<void(const std::string&)> tell,
                 std::shared_ptr<PictureDecoder> decoder = nullptr);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The picture made for that output size, or nullptr when the file cannot be
    // read. A picture asked for far larger than its file, or at more sizes than
    // one scene needs, comes at a size of its own: the caller scales it.
    const Picture* Get(const std::string& name, int width, int height);

    // A scene opened: hold what it wants, drop the rest, queue what is not made yet.
    void Keep(const std::vector<Want>& wanted);
    // Makes queued pictures until `seconds` have gone by; false when none are left.
    // With workers only those already decoded are made: it never waits for one.
    bool Warm(double seconds);
    // Whether Get would return at once: the picture is made, cannot be read, or has
    // been decoded. One not asked for yet is queued.
    bool Ready(const std::string& name, int width, int height);
    // Whether every one of the pictures a frame shows is Ready; those not made yet go
    // ahead of the rest of the queue, in this order.
    bool Ready(const std::vector<Want>& shown);
    // Forgets every texture (the output changed size or lost its textures). Pictures
    // being decoded go on: the next Keep says which are still wanted.
    void Clear();

    size_t count() const { return made_.size(); }
    size_t bytes() const;  // of the textures' pixels

  private:
    struct KeyView {
        std::string_view name;
        int width = 0, height = 0;
        // By tuple: string_view has no <=> in every standard library the game builds with.
        friend bool operator<(const KeyView& a, const KeyView& o) {
            return std::tie(a.name, a.width, a.height) < std::tie(o.name, o.width, o.height);
        }
    };
    struct Key {
        std::string name;
        int width = 0, height = 0;
        operator KeyView() const { return {name, width, height}; }
    };
    // Looked up by view, so finding a picture each frame copies no name.
    struct Order {
        using is_transparent = void;
        bool operator()(KeyView a, KeyView b) const { return a < b; }
    };
    // Made, unreadable, or held at enough sizes: Get returns at once without decoding.
    bool Settled(const std::string& name, int width, int height) const;
    const Picture* Make(const std::string& name, int width, int height);
    const Picture* Upload(const std::string& name, int width, int height,
                          PictureDecoder::Decoded decoded);

    SDL_Renderer* target_;
    std::function<void(const std::string&)> tell_;
    std::map<Key, Picture, Order> made_;
    std::set<std::string, std::less<>> unreadable_;
    std::shared_ptr<PictureDecoder> decoder_;
};

}  // namespace zorva
