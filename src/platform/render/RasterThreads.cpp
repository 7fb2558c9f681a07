/*
 * Settles how many threads a software rasteriser gets: Parse turns the setting into a count,
 * asking ForWindow for "auto", and Apply passes it on through the process environment. Zero means
 * no count of our own throughout.
 */
#include "platform/render/RasterThreads.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <string>
#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

namespace sq::RasterThreads {

namespace {
constexpr long kPixelsPerThread = 200'000;
constexpr int kMost = 64;
}  // namespace

int ForWindow(int width, int height, unsigned cores) {
    const long pixels = static_cast<long>(std::max(width, 1)) * std::max(height, 1);
    // Rounds up, then adds one: 1280x720 is 921,600 pixels, so 5 + 1 = 6 threads.
    const long wanted = 1 + (pixels + kPixelsPerThread - 1) / kPixelsPerThread;
    const long count = std::clamp<long>(wanted, 2, kMost);
    // The core limit comes last and beats the minimum of two, so a single core gets one thread.
    return static_cast<int>(cores > 0 ? std::min<long>(count, cores) : count);
}

bool Parse(std::string_view text, int width, int height, unsigned cores, bool dynamicResolution, int& out) {
    if (text == "auto") {
        out = dynamicResolution ? ForWindow(width, height, cores) : 0;
        return true;
    }
    if (text == "driver") {
        out = 0;
        return true;
    }
    int n = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    // from_chars stops at the first character that is no digit, so the end test is what refuses
    // "6x". `out` is written only after every test has passed.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || n < 1 || n > kMost)
        return false;
    out = n;
    return true;
}

unsigned CoresAvailable() {
#ifdef __linux__
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        return static_cast<unsigned>(CPU_COUNT(&set));
#endif
    // Also reached on Linux when the affinity query fails; it may return 0, which ForWindow takes
    // as no limit.
    return std::thread::hardware_concurrency();
}

void Apply(int count) {
#ifndef __EMSCRIPTEN__
    const char* given = std::getenv("LP_NUM_THREADS");
    if (count > 0 && (!given || !*given)) setenv("LP_NUM_THREADS", std::to_string(count).c_str(), 0);
#else
    (void)count;  // the browser draws with its own
#endif
}

bool DrawsOnTheCpu(std::string_view renderer) {
    std::string lower(renderer);
    // The cast to unsigned char matters: tolower is undefined for negative values, which a plain
    // char may hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Searches inside the name, because drivers add details such as versions around it.
    for (std::string_view name : {"llvmpipe", "softpipe", "swiftshader"})
        if (lower.find(name) != std::string::npos) return true;
    return false;
}

}  // namespace sq::RasterThreads
