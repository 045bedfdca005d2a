/*
 * Moves the unpacking of texture forms to a few worker threads, while reading files and decoding
 * PNGs stay with the caller. A prefetch leaves an entry in the pending map and, for a texture
 * form, a task in the queue; taking the picture removes the entry and waits for its future. The
 * mutex guards just the queue and the stop flag, so the pending map must be used from one thread.
 */
#include "engine/render/texture_loader.h"

#include <algorithm>

#include "engine/render/shader.h"
#include "engine/render/texture_form.h"
#include "engine/scene/assets.h"

namespace vorthane::engine {
namespace {

/// Enough for the few large pages of one screen, and few enough to leave the software rasteriser its cores.
constexpr unsigned mostThreads = 4;

}  // namespace

TextureLoader::TextureLoader(const Assets& assets) : assets_(assets) {}

TextureLoader::~TextureLoader() {
    {
        const std::scoped_lock lock(mutex_);
        // Set under the lock, so that a worker about to sleep cannot miss it. Tasks still queued
        // are dropped, while running ones are finished before the join returns.
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

std::optional<std::string> TextureLoader::readFile(const std::string& file) const {
    const std::string packed = texture_form::fileFor(file);
    return assets_.exists(packed) ? assets_.read(packed) : assets_.read(file);
}

void TextureLoader::prefetch(const std::string& file) {
    if (pending_.contains(file)) return;
    // The entry is made before reading, so a file that failed is not read again until it has been
    // taken.
    Pending& pending = pending_[file];
    pending.bytes = readFile(file);
    // A PNG is decoded by SDL_image, which is not to be entered from several threads at once: `take` decodes it.
    if (!pending.bytes || !pending.bytes->starts_with(texture_form::magic)) return;

    // The task owns the bytes, so its entry may be dropped while a worker unpacks them. The
    // moved-from optional still counts as filled, which `take` relies on.
    std::packaged_task<std::optional<Bitmap>()> task(
        [bytes = std::move(*pending.bytes)] { return Bitmap::decode(bytes); });
    pending.pixels = task.get_future();
    startThreads();
    {
        const std::scoped_lock lock(mutex_);
        queue_.push_back(std::move(task));
    }
    wake_.notify_one();
}

void TextureLoader::prefetchDrawn(const DrawList& list, const std::function<bool(const Texture&)>& isReady) {
    const auto prefetchPicture = [&](const Texture* texture) {
        if (texture && !texture->file().empty() && !isReady(*texture)) prefetch(texture->file());
    };
    for (const DrawList::Batch& batch : list.batches()) {
        prefetchPicture(batch.material.texture);
        if (!batch.material.shader) continue;
        for (const auto& [name, value] : batch.material.shader->uniforms()) {
            if (const auto* texture = std::get_if<std::shared_ptr<const Texture>>(&value))
                prefetchPicture(texture->get());
        }
    }
}

std::optional<Bitmap> TextureLoader::take(const std::string& file) {
    prefetch(file);
    // Always found, since `prefetch` leaves an entry even for a file it could not read.
    const auto entry = pending_.find(file);
    Pending pending = std::move(entry->second);
    pending_.erase(entry);

    if (!pending.bytes) return std::nullopt;
    std::optional<Bitmap> bitmap = pending.pixels.valid() ? pending.pixels.get() : Bitmap::decode(*pending.bytes);
    if (!bitmap) reportMalformed(file, "not a picture");
    return bitmap;
}

void TextureLoader::startThreads() {
    if (!threads_.empty()) return;
    // An unknown core count is reported as 0 and still gives one thread; 6 cores give 3, and 16
    // give 4.
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1U, mostThreads);
    for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this] { work(); });
}

void TextureLoader::work() {
    for (;;) {
        std::packaged_task<std::optional<Bitmap>()> task;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            task = std::move(queue_.front());
            queue_.pop_front();
        }
        // Run outside the lock, so that the other workers can fetch tasks meanwhile.
        task();
    }
}

}  // namespace vorthane::engine
