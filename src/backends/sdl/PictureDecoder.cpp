#include "backends/sdl/PictureDecoder.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "backends/sdl/Resample.hpp"
#include "core/BoundedFile.hpp"
#include "core/Threads.hpp"

namespace zorva {

namespace {

// Grown past this many times its file's area a picture gains nothing but memory: it is
// kept at the file's size and scaled as it is drawn.
constexpr double kMostGrowth = 4;
constexpr size_t kLargestPictureBytes = size_t{64} << 20;  // of a picture file
// Beside the game's thread, the clip decoder and the graphics driver's own threads. Each
// holds a picture twice while it works (as read and as sized): more workers would
// open a scene a frame sooner for several megabytes more at its peak.
constexpr int kMostWorkers = 2;
// Pixels finished and not taken yet past which the workers wait: about one background.
constexpr size_t kMostFinishedBytes = size_t{4} << 20;

size_t BytesOf(const SDL_Surface* surface) {
    return surface ? static_cast<size_t>(surface->pitch) * static_cast<size_t>(surface->h) : 0;
}

// Through a bounded read: a picture's name may lead to a pipe or a device as well.
SDL_Surface* LoadPicture(const std::string& path) {
    FileBytes read = ReadBoundedFile(path, kLargestPictureBytes);
    if (!read.bytes) return nullptr;
    // The analyser takes optional's operator-> for a call that may reallocate the string.
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.InnerPointer)
    SDL_RWops* rw = SDL_RWFromConstMem(read.bytes->data(), static_cast<int>(read.bytes->size()));
    return rw ? IMG_Load_RW(rw, 1) : nullptr;
}

bool InsideData(const std::string& name) {
    return !name.empty() && name[0] != '/' && name.find("..") == std::string::npos &&
           name.find('\\') == std::string::npos;
}

// SDL shares one pixel format among the surfaces of a kind, made and freed under a spin
// lock inside SDL that ThreadSanitizer cannot see. The formats a PNG is read in (RGB,
// RGBA) and the one it is sized to are made once, before any worker starts, and kept: no
// worker makes or frees one, and every thread reads one made before the workers began.
void KeepSharedFormats() {
    static const bool kept = [] {
        for (Uint32 format :
             {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB24})
            SDL_AllocFormat(format);
        return true;
    }();
    (void)kept;
}

void Free(PictureDecoder::Decoded& picture) {
    SDL_FreeSurface(picture.surface);
    picture.surface = nullptr;
}

}  // namespace

PictureDecoder::Decoded PictureDecoder::Decode(const std::string& dataDir, const Key& key) {
    SDL_Surface* file = nullptr;
    if (InsideData(key.name)) {
        std::string path = dataDir + "/" + key.name;
        file = LoadPicture(path);
        if (!file && key.name.find('.') == std::string::npos) file = LoadPicture(path + ".png");
    }
    if (!file) return {};
    int w = key.width, h = key.height;
    if (static_cast<double>(w) * h > kMostGrowth * file->w * file->h) {
        w = file->w;
        h = file->h;
    }
    SDL_Surface* sized = w == file->w && h == file->h
                             ? SDL_ConvertSurfaceFormat(file, SDL_PIXELFORMAT_ARGB8888, 0)
                             : Resample(file, w, h);
    SDL_FreeSurface(file);
    if (!sized) return {};
    return {sized, Opaque(sized)};
}

int PictureDecoder::DefaultWorkers() {
    if (!kThreadsAvailable) return 0;
    int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, kMostWorkers);
}

PictureDecoder::PictureDecoder(std::string dataDir, int workers) : dataDir_(std::move(dataDir)) {
    if (!kThreadsAvailable) workers = 0;
    // Done once here: the workers' decoders then share what it sets up.
    if (workers > 0) {
        IMG_Init(IMG_INIT_PNG);
        KeepSharedFormats();
    }
    for (int i = 0; i < workers; ++i)
        workers_.emplace_back([this] { Run(); });
}

PictureDecoder::~PictureDecoder() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    work_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
    for (auto& [key, job] : jobs_)
        Free(job.picture);
}

void PictureDecoder::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        work_.wait(lock, [this] {
            return stopping_ || (!queue_.empty() && finishedBytes_ < kMostFinishedBytes);
        });
        if (stopping_) return;
        Key key = std::move(queue_.front());
        queue_.pop_front();
        auto it = jobs_.find(key);
        if (it == jobs_.end() || it->second.state != State::Queued) continue;
        it->second.state = State::Running;
        lock.unlock();
        Decoded picture = Decode(dataDir_, key);
        lock.lock();
        // Jobs are only erased once done, so the entry is still there.
        Job& job = jobs_.at(key);
        if (job.abandoned) {
            Free(picture);
            jobs_.erase(key);
        } else {
            Finish(job, picture);
        }
        done_.notify_all();
    }
}

void PictureDecoder::Finish(Job& job, Decoded picture) {
    job.picture = picture;
    job.state = State::Done;
    finishedBytes_ += BytesOf(picture.surface);
}

void PictureDecoder::Release(Job& job) {
    if (job.state != State::Done) return;
    size_t bytes = BytesOf(job.picture.surface);
    finishedBytes_ -= std::min(bytes, finishedBytes_);
    // Room again: a waiting worker may go on.
    if (bytes) work_.notify_one();
}

void PictureDecoder::Want(const Key& key) {
    {
        std::lock_guard lock(mutex_);
        auto [it, added] = jobs_.try_emplace(key);
        if (!added) {
            it->second.abandoned = false;
            return;
        }
        queue_.push_back(key);
    }
    work_.notify_one();
}

bool PictureDecoder::WantFirst(const std::vector<Key>& keys) {
    bool ready = true;
    std::vector<Key> first;
    {
        std::lock_guard lock(mutex_);
        for (const Key& key : keys) {
            auto it = jobs_.try_emplace(key).first;
            it->second.abandoned = false;
            if (it->second.state == State::Done) continue;
            ready = false;
            if (it->second.state == State::Queued &&
                std::find_if(first.begin(), first.end(),
                             [&](const Key& k) { return !(k < key || key < k); }) == first.end())
                first.push_back(key);
        }
        if (first.empty()) return ready;
        std::erase_if(queue_, [&](const Key& queued) {
            return std::find_if(first.begin(), first.end(), [&](const Key& k) {
                       return !(k < queued || queued < k);
                   }) != first.end();
        });
        queue_.insert(queue_.begin(), first.begin(), first.end());
    }
    work_.notify_all();
    return ready;
}

void PictureDecoder::Forget(const std::set<Key>& keep) {
    std::lock_guard lock(mutex_);
    std::erase_if(queue_, [&](const Key& key) { return !keep.count(key); });
    for (auto it = jobs_.begin(); it != jobs_.end();) {
        if (keep.count(it->first)) {
            ++it;
            continue;
        }
        if (it->second.state == State::Running) {
            it->second.abandoned = true;
            ++it;
            continue;
        }
        Release(it->second);
        Free(it->second.picture);
        it = jobs_.erase(it);
    }
}

bool PictureDecoder::Ready(const Key& key) const {
    std::lock_guard lock(mutex_);
    auto it = jobs_.find(key);
    return it == jobs_.end() || it->second.state == State::Done;
}

PictureDecoder::Decoded PictureDecoder::Take(const Key& key) {
    std::unique_lock lock(mutex_);
    return TakeLocked(key, lock);
}

PictureDecoder::Decoded PictureDecoder::TakeLocked(const Key& key,
                                                   std::unique_lock<std::mutex>& lock) {
    auto it = jobs_.find(key);
    if (it != jobs_.end() && it->second.state == State::Running) {
        it->second.abandoned = false;
        done_.wait(lock, [&] {
            auto at = jobs_.find(key);
            return at == jobs_.end() || at->second.state == State::Done;
        });
        it = jobs_.find(key);
    }
    if (it != jobs_.end() && it->second.state == State::Done) {
        Decoded picture = it->second.picture;
        Release(it->second);
        jobs_.erase(it);
        return picture;
    }
    // Not begun by anyone: this thread does it, and no worker will.
    if (it != jobs_.end()) {
        jobs_.erase(it);
        std::erase_if(queue_, [&](const Key& queued) { return !(queued < key || key < queued); });
    }
    lock.unlock();
    Decoded picture = Decode(dataDir_, key);
    lock.lock();
    return picture;
}

std::optional<PictureDecoder::Finished> PictureDecoder::Next() {
    std::unique_lock lock(mutex_);
    if (workers_.empty()) {
        if (queue_.empty()) return std::nullopt;
        Key key = queue_.front();
        Decoded picture = TakeLocked(key, lock);
        return Finished{std::move(key), picture};
    }
    for (auto it = jobs_.begin(); it != jobs_.end(); ++it) {
        if (it->second.state != State::Done) continue;
        Finished finished{it->first, it->second.picture};
        Release(it->second);
        jobs_.erase(it);
        return finished;
    }
    return std::nullopt;
}

size_t PictureDecoder::pending() const {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    for (const auto& [key, job] : jobs_)
        if (!job.abandoned) ++n;
    return n;
}

}  // namespace zorva
