// Loaded into a program that it watches, ahead of SDL: each time the program shows a frame, it notes the time and a
// small picture of what the frame holds, for the launch benchmark to look through afterwards. The program is not told.
//
// The record goes to the file named by VORTHANE_PRESENT_LOG. Each frame is a `FrameRecord`: the moment of the present
// on the system's monotonic clock, in nanoseconds, then a picture of `thumbnailWidth` by `thumbnailHeight` cells, each
// the mean red, green and blue of its part of the frame.

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include <dlfcn.h>

#include "bench/launch/frame_record.h"

struct SDL_Window;

namespace {

using vorthane::bench::FrameRecord;
using vorthane::bench::thumbnailHeight;
using vorthane::bench::thumbnailWidth;

using SwapWindow = void (*)(SDL_Window*);
using GetDrawableSize = void (*)(SDL_Window*, int*, int*);
using GetProcAddress = void* (*)(const char*);
using ReadPixels = void (*)(int, int, int, int, unsigned, unsigned, void*);

constexpr unsigned glRgba = 0x1908;
constexpr unsigned glUnsignedByte = 0x1401;
/// A launch is over long before this; later frames are not looked at.
constexpr int mostFrames = 2000;

std::int64_t nanosecondsNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

template <class Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

class Probe {
public:
    Probe() {
        const char* path = std::getenv("VORTHANE_PRESENT_LOG");
        if (path) log_ = std::fopen(path, "wb");
    }
    ~Probe() {
        if (log_) std::fclose(log_);
    }
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;

    /// Called with the frame drawn and not yet shown.
    void beforeSwap(SDL_Window* window) {
        if (!log_ || frames_ >= mostFrames || !findFunctions()) return;
        int width = 0;
        int height = 0;
        getDrawableSize_(window, &width, &height);
        if (width < thumbnailWidth || height < thumbnailHeight) return;
        pixels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
        readPixels_(0, 0, width, height, glRgba, glUnsignedByte, pixels_.data());
        record_ = {};
        shrink(width, height);
    }

    void afterSwap() {
        if (!log_ || frames_ >= mostFrames || !readPixels_) return;
        record_.presentedAt = nanosecondsNow();
        std::fwrite(&record_, sizeof record_, 1, log_);
        std::fflush(log_);
        ++frames_;
    }

private:
    bool findFunctions() {
        if (readPixels_) return true;
        getDrawableSize_ = next<GetDrawableSize>("SDL_GL_GetDrawableSize");
        const auto getProcAddress = next<GetProcAddress>("SDL_GL_GetProcAddress");
        if (getProcAddress) readPixels_ = reinterpret_cast<ReadPixels>(getProcAddress("glReadPixels"));
        return getDrawableSize_ && readPixels_;
    }

    /// GL gives the bottom row first; the record keeps the top row first.
    void shrink(int width, int height) {
        std::vector<std::array<std::uint64_t, 4>> sums(thumbnailWidth * thumbnailHeight);
        for (int y = 0; y < height; ++y) {
            const int row = thumbnailHeight - 1 - y * thumbnailHeight / height;
            for (int x = 0; x < width; ++x) {
                const int cell = row * thumbnailWidth + x * thumbnailWidth / width;
                auto& sum = sums[static_cast<std::size_t>(cell)];
                const std::uint8_t* pixel = &pixels_[(static_cast<std::size_t>(y) * width + x) * 4];
                for (int channel = 0; channel < 3; ++channel) sum[channel] += pixel[channel];
                ++sum[3];
            }
        }
        for (std::size_t cell = 0; cell < sums.size(); ++cell) {
            for (std::size_t channel = 0; channel < 3; ++channel) {
                record_.cells[cell * 3 + channel] = static_cast<std::uint8_t>(sums[cell][channel] / sums[cell][3]);
            }
        }
    }

    std::FILE* log_ = nullptr;
    int frames_ = 0;
    GetDrawableSize getDrawableSize_ = nullptr;
    ReadPixels readPixels_ = nullptr;
    std::vector<std::uint8_t> pixels_;
    FrameRecord record_{};
};

Probe probe;

}  // namespace

extern "C" __attribute__((visibility("default"))) void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto swap = next<SwapWindow>("SDL_GL_SwapWindow");
    probe.beforeSwap(window);
    swap(window);
    probe.afterSwap();
}
