#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace vorthane::engine {

class Assets;

/// Reads the pictures of asset files for the renderer and unpacks several at once on threads of its own, so that a
/// frame that shows many new pictures, such as the first, waits for the slowest of them instead of for all in turn.
///
/// Files are read, and every fault reported, on the caller's thread; the threads only unpack bytes that they are handed
/// into pixels, and what they answer does not depend on their timing. They end with the loader.
class TextureLoader {
public:
    explicit TextureLoader(const Assets& assets);
    ~TextureLoader();
    TextureLoader(const TextureLoader&) = delete;
    TextureLoader& operator=(const TextureLoader&) = delete;

    /// Starts unpacking the picture of the file unless that has begun already.
    void prefetch(const std::string& file);
    /// Starts unpacking each picture from a file that the list draws, directly or through a shader, unless `isReady`
    /// says that it needs none.
    void prefetchDrawn(const DrawList& list, const std::function<bool(const Texture&)>& isReady);
    /// The picture of the file, once unpacked; starts on it if `prefetch` has not. A file that is missing or no picture
    /// is reported, and answers empty.
    std::optional<Bitmap> take(const std::string& file);

    /// Lets go of the pictures started on and not taken, such as those of a first frame foreseen that came out
    /// otherwise.
    void forgetUnclaimed() { pending_.clear(); }

private:
    struct Pending {
        /// Empty when the file could not be read.
        std::optional<std::string> bytes;
        /// Valid when the bytes, handed over, are being unpacked on one of the threads.
        std::future<std::optional<Bitmap>> pixels;
    };

    std::optional<std::string> readFile(const std::string& file) const;
    void startThreads();
    void work();

    const Assets& assets_;
    std::map<std::string, Pending> pending_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::packaged_task<std::optional<Bitmap>()>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace vorthane::engine
