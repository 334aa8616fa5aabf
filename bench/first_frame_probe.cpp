// SPDX-License-Identifier: MIT
// Preloaded into a program under measurement: notes the moment the program
// first hands a painted frame to the X server, in the file named by
// FIRST_FRAME_FILE, as seconds and microseconds since the epoch (the form of
// bash's EPOCHREALTIME). It asks the program for nothing: no logging is
// switched on, so a program with more widgets pays nothing extra to be
// measured.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

// As in libxcb's <xcb/shm.h>, whose ABI is stable.
struct xcb_connection_t;
struct xcb_void_cookie_t {
    unsigned int sequence;
};

namespace {

void noteFirstFrame()
{
    static bool noted = false;
    if (noted)
        return;
    noted = true;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    if (const char *path = std::getenv("FIRST_FRAME_FILE")) {
        if (std::FILE *file = std::fopen(path, "w")) {
            std::fprintf(file, "%lld.%06ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec / 1000);
            std::fclose(file);
        }
    }
}

} // namespace

// Qt's X11 backing store flushes through shared memory wherever the server
// offers it, as a local Xvfb does.
extern "C" xcb_void_cookie_t xcb_shm_put_image(xcb_connection_t *connection, std::uint32_t drawable,
                                               std::uint32_t gc, std::uint16_t totalWidth,
                                               std::uint16_t totalHeight, std::uint16_t srcX, std::uint16_t srcY,
                                               std::uint16_t srcWidth, std::uint16_t srcHeight, std::int16_t dstX,
                                               std::int16_t dstY, std::uint8_t depth, std::uint8_t format,
                                               std::uint8_t sendEvent, std::uint32_t segment, std::uint32_t offset)
{
    noteFirstFrame();
    using PutImage = xcb_void_cookie_t (*)(xcb_connection_t *, std::uint32_t, std::uint32_t, std::uint16_t,
                                           std::uint16_t, std::uint16_t, std::uint16_t, std::uint16_t,
                                           std::uint16_t, std::int16_t, std::int16_t, std::uint8_t, std::uint8_t,
                                           std::uint8_t, std::uint32_t, std::uint32_t);
    // Qt's platform plugin, opened at run time, brought libxcb-shm with it
    // into a scope of its own, where RTLD_NEXT does not look.
    static const auto next = reinterpret_cast<PutImage>(
        dlsym(dlopen("libxcb-shm.so.0", RTLD_LAZY | RTLD_NOLOAD), "xcb_shm_put_image"));
    return next(connection, drawable, gc, totalWidth, totalHeight, srcX, srcY, srcWidth, srcHeight, dstX, dstY,
                depth, format, sendEvent, segment, offset);
}
