// Pictures read off the game's thread: a file of the data folder is read, decoded
// and resampled to the pixel size it is drawn at on a few workers, so a scene's
// pictures decode side by side while the game thread only turns finished ones into
// textures. Without workers (a build without threads, or a caller that wants every
// picture made in order) a picture is decoded where it is asked for, or by Next. Workers stay a
// few pictures ahead of the textures made from them, so that a scene's pictures are
// not all held twice at once.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

struct SDL_Surface;

namespace zorva {

class PictureDecoder {
  public:
    struct Key {
        std::string name;
        int width = 0, height = 0;  // output pixels asked for
        friend bool operator<(const Key& a, const Key& b) {
            return std::tie(a.name, a.width, a.height) < std::tie(b.name, b.width, b.height);
        }
    };
    // A surface of nullptr: the file could not be read as a picture.
    struct Decoded {
        SDL_Surface* surface = nullptr;  // ARGB8888; the taker frees it
        bool opaque = false;             // no pixel lets anything through
    };
    struct Finished {
        Key key;
        Decoded picture;
    };

    PictureDecoder(std::string dataDir, int workers);
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // A useful number of workers for this machine (0 without threads).
    static int DefaultWorkers();

    // Queues the picture behind the ones queued before, unless it is queued or done.
    void Want(const Key& key);
    // The pictures a frame shows: queued ahead of every other, in this order, unless done;
    // whether every one is Ready. One lock for them all.
    bool WantFirst(const std::vector<Key>& keys);
    // Drops what is queued and what finished without being taken, but for the pictures
    // in `keep`; other work under way is thrown away when it ends. Asked for again, a
    // dropped picture is read again.
    void Forget(const std::set<Key>& keep = {});
    // Finished (or never asked for): taking it will not wait, neither for a worker nor to
    // decode it here. Without workers a queued picture is ready once Next has decoded it.
    bool Ready(const Key& key) const;
    // The picture, waiting for its worker, or decoded here when none has begun it.
    Decoded Take(const Key& key);
    // A picture that has finished, without waiting; without workers, the next one
    // queued, decoded here. Nothing when none is left (or none has finished yet).
    std::optional<Finished> Next();
    // Pictures queued, under way or finished and not taken.
    size_t pending() const;

    // The work itself: reads, decodes and sizes one picture of the data folder.
    static Decoded Decode(const std::string& dataDir, const Key& key);

  private:
    enum class State { Queued, Running, Done };
    struct Job {
        State state = State::Queued;
        bool abandoned = false;  // forgotten while under way
        Decoded picture;
    };
    void Run();
    void Finish(Job& job, Decoded picture);
    void Release(Job& job);  // its picture leaves: taken, or freed
    Decoded TakeLocked(const Key& key, std::unique_lock<std::mutex>& lock);

    std::string dataDir_;
    mutable std::mutex mutex_;
    std::condition_variable work_, done_;
    std::map<Key, Job> jobs_;
    std::deque<Key> queue_;
    size_t finishedBytes_ = 0;  // of pictures finished and not taken yet
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace zorva
