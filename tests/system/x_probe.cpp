// A small X client for the system tests: finds the program's top-level
// window, reads what a window manager would read of it, fingerprints its
// pixels, and sends it a close request as a window manager does.

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// Searches depth first from window, checking the window itself before its children, and returns
// the first window whose name equals the title exactly.
std::optional<Window> find_titled(Display* display, Window window, const std::string& title) {
    char* name = nullptr;
    if (XFetchName(display, window, &name) != 0 && name != nullptr) {
        const bool match = title == name;
        // The name that XFetchName returns belongs to the caller and is released with XFree.
        XFree(name);
        if (match) {
            return window;
        }
    }
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // A failing query, such as for a window that has gone, ends this branch with no match.
    if (XQueryTree(display, window, &root, &parent, &children, &count) == 0) {
        return std::nullopt;
    }
    std::optional<Window> found;
    // The loop stops at the first match found in any subtree.
    for (unsigned int i = 0; i < count && !found; ++i) {
        found = find_titled(display, children[i], title);
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

// Waits until a mapped window with this title exists, for at most ten seconds.
int find(Display* display, const std::string& title) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        if (const auto window = find_titled(display, DefaultRootWindow(display), title)) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display, *window, &attributes) != 0 &&
                attributes.map_state == IsViewable) {
                std::cout << *window << '\n';
                return 0;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::cerr << "no window titled \"" << title << "\"\n";
    return 1;
}

int geometry(Display* display, Window window) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0) {
        return 1;
    }
    std::cout << attributes.width << ' ' << attributes.height << '\n';
    return 0;
}

// Prints the minimum and maximum size only when both PMinSize and PMaxSize are set, and "none"
// otherwise. Returns 1 when the normal hints cannot be read.
int size_hints(Display* display, Window window) {
    XSizeHints hints;
    long supplied = 0;
    if (XGetWMNormalHints(display, window, &hints, &supplied) == 0) {
        return 1;
    }
    if ((hints.flags & PMinSize) == 0 || (hints.flags & PMaxSize) == 0) {
        std::cout << "none\n";
        return 0;
    }
    std::cout << hints.min_width << ' ' << hints.min_height << ' ' << hints.max_width << ' '
              << hints.max_height << '\n';
    return 0;
}

struct REGION {
    int x;
    int y;
    int width;
    int height;
};

// FNV-1a over the pixels of one region of the window, so two calls tell
// whether that part of the window changed.
int checksum(Display* display, Window window, const REGION& region) {
    // Fails, and the function returns 1, when the region does not lie inside the window or the
    // window cannot be read.
    XImage* image =
        XGetImage(display, window, region.x, region.y, static_cast<unsigned>(region.width),
                  static_cast<unsigned>(region.height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        return 1;
    }
    std::uint64_t hash = 14695981039346656037ULL;
    for (int y = 0; y < region.height; ++y) {
        for (int x = 0; x < region.width; ++x) {
            // Pixels are folded in row by row with 64-bit wrap-around, so the same pixels in the
            // same region always give the same hash.
            hash = (hash ^ XGetPixel(image, x, y)) * 1099511628211ULL;
        }
    }
    XDestroyImage(image);
    // Printed in hexadecimal without a prefix.
    std::cout << std::hex << hash << '\n';
    return 0;
}

// Builds a WM_PROTOCOLS client message with WM_DELETE_WINDOW in the first word and the current
// time in the second, and sends it straight to the window with an empty event mask. XSync delivers
// it before the display is closed.
int close_request(Display* display, Window window) {
    XEvent event;
    std::memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    if (XSendEvent(display, window, False, NoEventMask, &event) == 0) {
        return 1;
    }
    XSync(display, False);
    return 0;
}

int usage() {
    std::cerr << "usage: x_probe find TITLE | geometry|hints|close WINDOW"
                 " | checksum WINDOW X Y WIDTH HEIGHT\n";
    return 2;
}

}  // namespace

// find, geometry, hints and close take 3 arguments and checksum takes 7. The exit status is 2 for
// bad usage, 1 for a failure and 0 for success.
int main(int argc, char** argv) {
    if (argc != 3 && argc != 7) {
        return usage();
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::cerr << "cannot open display\n";
        return 1;
    }
    const std::string command = argv[1];
    int status = 2;
    if (command == "find") {
        status = find(display, argv[2]);
    } else {
        // Base 0 accepts the decimal id that find prints as well as 0x-prefixed hexadecimal.
        const Window window = std::strtoul(argv[2], nullptr, 0);
        if (command == "geometry") {
            status = geometry(display, window);
        } else if (command == "hints") {
            status = size_hints(display, window);
        } else if (command == "checksum" && argc == 7) {
            const auto number = [&](int i) { return std::atoi(argv[i]); };
            status = checksum(display, window, REGION{number(3), number(4), number(5), number(6)});
        } else if (command == "close") {
            status = close_request(display, window);
        } else {
            status = usage();
        }
    }
    XCloseDisplay(display);
    return status;
}
