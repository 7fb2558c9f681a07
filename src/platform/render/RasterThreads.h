#pragma once
#include <string_view>

namespace sq {

// How many threads a software rasteriser (Mesa's llvmpipe) draws with. By default it starts one for every
// core, and on a machine with many cores most of them spend the frame waking, waiting and fetching the same
// shadow map and textures into their own caches: at 1280x720 fifteen threads cost about half as much CPU
// again as six for the same frame rate. The "RasterThreads" setting: "auto" fits the count to the window's
// pixels while dynamic resolution holds the frame rate, "driver" leaves it to the driver, a whole number from
// 1 to 64 fixes it. A count given to the process in LP_NUM_THREADS always wins, and GPU drivers never read
// it.
namespace RasterThreads {

// "auto": one thread for every 200,000 pixels of the window and one more, at least two, never more than
// `cores` (0: not known).
int ForWindow(int width, int height, unsigned cores);

// The setting's count for a window of that size: 0 for "driver", and for "auto" without dynamic resolution
// (nothing then lowers the scale to make up for fewer threads, so the frame gets every core); false (and
// `out` unchanged) for anything but "auto", "driver" or a whole number from 1 to 64.
bool Parse(std::string_view text, int width, int height, unsigned cores, bool dynamicResolution, int& out);

// The cores this process may run on (its affinity, so a process pinned to two cores of a large machine
// counts two); 0 when not known.
unsigned CoresAvailable();

// Hands `count` to the driver before its first context is made; nothing for 0 or when the process was
// given its own count.
void Apply(int count);

// Whether the driver named `renderer` (GL_RENDERER) draws on the CPU: Mesa's llvmpipe and softpipe, and
// SwiftShader. Such a driver hands a picture over only once its threads have drawn all of it, so a frame
// waits on the whole of its drawing unless the next frame's work is done meanwhile.
bool DrawsOnTheCpu(std::string_view renderer);

}  // namespace RasterThreads

}  // namespace sq
