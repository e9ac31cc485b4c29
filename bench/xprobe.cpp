// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts one program on the X display and watches its top-level window from outside, with the
// X Damage extension: when it is mapped, when its first complete frame is drawn, how much
// memory it took to get there, and, optionally, what holding a mouse button or a key costs it
// per step (with XTEST). Prints one line of key=value figures; bench/frame_bench.py runs it.
//
// Usage: xprobe [options] -- PROGRAM [ARGUMENTS...]
// Figures: map_ms (exec to MapNotify), first_ms (exec to the first damage after the map),
// frame_ms (exec to the last damage before the quiet), complete (the regions below checked),
// late_watch (the window was mapped before the probe watched it; its first damage still counts
// from the first real paint), peak_kib, and those of the options below.
//
//   --quiet MS            the first frame is the last damage before MS of quiet (300)
//   --row X,Y,W,H,RRGGBB  a band that the first frame must show: mostly that colour, with ink
//   --ink X,Y,W,H         a region that the first frame must show ink in
//   --idle S              CPU time over S seconds after the first frame
//   --hold-button X,Y     hold the left button at that point of the window ...
//   --hold-key KEYSYM     ... or hold a key with the window focused
//   --hold-seconds S      for S seconds (10)
//   --repeat-ms MS        the server's key repeat interval while a key is held (100)

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

double nowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

struct Box {
    int x = 0, y = 0, w = 0, h = 0;
};

struct Band {
    Box box;
    unsigned long colour = 0; // 0xRRGGBB; ink only when `inkOnly`
    bool inkOnly = false;
};

struct Hit {
    double at;
    Box box;
};

[[noreturn]] void fail(const char *message) {
    std::fprintf(stderr, "xprobe: %s\n", message);
    std::exit(2);
}

int ignoreErrors(Display *, XErrorEvent *) { return 0; }

// CPU time of every thread of a process, in milliseconds, from the scheduler's nanosecond
// counters (the tick counts of /proc/PID/stat are too coarse for a few milliseconds).
double cpuMs(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR *dir = opendir(tasks.c_str());
    if (!dir) {
        return -1;
    }
    double total = 0;
    while (const dirent *entry = readdir(dir)) {
        if (entry->d_name[0] == '.') {
            continue;
        }
        std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
        double ns = 0;
        if (stat >> ns) {
            total += ns / 1e6;
        }
    }
    closedir(dir);
    return total;
}

long statusKib(pid_t pid, const char *field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(prefix, 0) == 0) {
            return std::atol(line.c_str() + prefix.size());
        }
    }
    return -1;
}

class Probe {
public:
    explicit Probe(Display *display) : display_(display), root_(DefaultRootWindow(display)) {
        int error = 0;
        if (!XDamageQueryExtension(display_, &damageEvent_, &error)) {
            fail("the X server has no Damage extension");
        }
        XSelectInput(display_, root_, SubstructureNotifyMask);
        XSync(display_, False);
    }

    Window top() const { return top_; }
    double mappedAt() const { return mappedAt_; }
    bool lateWatch() const { return lateWatch_; }
    const std::vector<Hit> &hits() const { return hits_; }
    void clearHits() { hits_.clear(); }

    // Handles events until `until` (ms on the monotonic clock) or until `done` holds.
    template <typename Done> void pump(double until, Done done) {
        while (!done()) {
            while (XPending(display_) > 0) {
                XEvent event;
                XNextEvent(display_, &event);
                handle(event);
                if (done()) {
                    return;
                }
            }
            const double left = until - nowMs();
            if (left <= 0) {
                return;
            }
            pollfd fd{ConnectionNumber(display_), POLLIN, 0};
            poll(&fd, 1, static_cast<int>(std::min(left, 50.0)) + 1);
        }
    }

    // Waits until the top-level window has had no damage for `quietMs`; returns the time of
    // its last damage, or -1 when none came before `until`.
    double settle(double quietMs, double until) {
        pump(until, [&] { return top_ && !hits_.empty() && nowMs() - hits_.back().at >= quietMs; });
        return hits_.empty() ? -1 : hits_.back().at;
    }

private:
    void handle(const XEvent &event) {
        if (event.type == CreateNotify && event.xcreatewindow.parent == root_) {
            // Watched from its creation, so that no paint can come before the watching. When
            // the probe comes late (a busy machine) and the window is already mapped, the
            // server reports the whole window at once as damaged, though nothing was drawn:
            // that report carries the serial of the request that made the watch, and the
            // round trip after it gives every later report a later serial.
            const Window window = event.xcreatewindow.window;
            createSerials_[window] = NextRequest(display_);
            damages_[window] = XDamageCreate(display_, window, XDamageReportRawRectangles);
            XSync(display_, False);
        } else if (event.type == MapNotify && !top_ && !event.xmap.override_redirect &&
                   damages_.count(event.xmap.window)) {
            top_ = event.xmap.window;
            mappedAt_ = nowMs();
        } else if (event.type == damageEvent_ + XDamageNotify) {
            const auto &damage = reinterpret_cast<const XDamageNotifyEvent &>(event);
            if (damage.drawable == top_ && damage.serial == createSerials_[top_]) {
                lateWatch_ = true;
            } else if (damage.drawable == top_) {
                hits_.push_back(
                    {nowMs(),
                     {damage.area.x, damage.area.y, damage.area.width, damage.area.height}});
            }
        }
    }

    Display *display_;
    Window root_;
    int damageEvent_ = 0;
    std::map<Window, Damage> damages_;
    std::map<Window, unsigned long> createSerials_;
    bool lateWatch_ = false;
    Window top_ = 0;
    double mappedAt_ = -1;
    std::vector<Hit> hits_;
};

Box parseBox(const char *text, unsigned long *colour) {
    Box box;
    unsigned long rgb = 0;
    const int read = std::sscanf(text, "%d,%d,%d,%d,%lx", &box.x, &box.y, &box.w, &box.h, &rgb);
    if (read < 4 || (colour && read != 5)) {
        fail("a region is X,Y,W,H (and a band's colour RRGGBB)");
    }
    if (colour) {
        *colour = rgb;
    }
    return box;
}

// Each band is mostly its colour and has ink in it (pixels darker than mid-gray): the text
// that it shows has been drawn.
bool complete(Display *display, Window window, const std::vector<Band> &bands) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) {
        return false;
    }
    XImage *image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image) {
        return false;
    }
    bool ok = true;
    for (const Band &band : bands) {
        long coloured = 0, ink = 0, all = 0;
        for (int y = band.box.y; y < band.box.y + band.box.h && y < attributes.height; ++y) {
            for (int x = band.box.x; x < band.box.x + band.box.w && x < attributes.width; ++x) {
                const unsigned long pixel = XGetPixel(image, x, y) & 0xFFFFFF;
                const unsigned long sum =
                    ((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF);
                ++all;
                coloured += pixel == band.colour;
                ink += sum < 3 * 96;
            }
        }
        const bool bandOk = ink >= 20 && (band.inkOnly || coloured * 2 >= all);
        ok = ok && bandOk;
    }
    XDestroyImage(image);
    return ok;
}

// The area that a run of damage rectangles covers, counted once where they overlap.
long coveredArea(const std::vector<Hit> &hits, std::size_t from, std::size_t to, int width,
                 int height) {
    std::vector<unsigned char> covered(static_cast<std::size_t>(width) * height, 0);
    long area = 0;
    for (std::size_t i = from; i < to; ++i) {
        const Box &b = hits[i].box;
        for (int y = std::max(b.y, 0); y < std::min(b.y + b.h, height); ++y) {
            for (int x = std::max(b.x, 0); x < std::min(b.x + b.w, width); ++x) {
                unsigned char &cell = covered[static_cast<std::size_t>(y) * width + x];
                area += cell == 0;
                cell = 1;
            }
        }
    }
    return area;
}

} // namespace

int main(int argc, char *argv[]) {
    double quietMs = 300, idleSeconds = 0, holdSeconds = 10, repeatMs = 100;
    std::vector<Band> bands;
    bool holdButton = false;
    int holdX = 0, holdY = 0;
    const char *holdKey = nullptr;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc) {
            fail("an option lacks its value");
        }
        const char *value = argv[++i];
        if (option == "--quiet") {
            quietMs = std::atof(value);
        } else if (option == "--row") {
            Band band;
            band.box = parseBox(value, &band.colour);
            bands.push_back(band);
        } else if (option == "--ink") {
            bands.push_back({parseBox(value, nullptr), 0, true});
        } else if (option == "--idle") {
            idleSeconds = std::atof(value);
        } else if (option == "--hold-button") {
            holdButton = std::sscanf(value, "%d,%d", &holdX, &holdY) == 2;
        } else if (option == "--hold-key") {
            holdKey = value;
        } else if (option == "--hold-seconds") {
            holdSeconds = std::atof(value);
        } else if (option == "--repeat-ms") {
            repeatMs = std::atof(value);
        } else {
            fail("unknown option");
        }
    }
    if (i + 1 >= argc) {
        fail("usage: xprobe [options] -- PROGRAM [ARGUMENTS...]");
    }
    char **command = argv + i + 1;

    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        fail("cannot open the display");
    }
    XSetErrorHandler(ignoreErrors);
    Probe probe(display);

    const double started = nowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execvp(command[0], command);
        _exit(127);
    }
    auto finish = [&](int status) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        XCloseDisplay(display);
        return status;
    };

    const double lastDamage = probe.settle(quietMs, started + 10000);
    if (!probe.top() || lastDamage < 0) {
        std::printf("error=no-frame\n");
        return finish(1);
    }
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(2);
    out << "map_ms=" << probe.mappedAt() - started
        << " first_ms=" << probe.hits().front().at - started << " frame_ms=" << lastDamage - started
        << " late_watch=" << probe.lateWatch()
        << " complete=" << complete(display, probe.top(), bands)
        << " peak_kib=" << statusKib(pid, "VmHWM");

    if (idleSeconds > 0) {
        const double before = cpuMs(pid);
        usleep(static_cast<useconds_t>(idleSeconds * 1e6));
        out << " idle_cpu_ms=" << cpuMs(pid) - before;
    }

    if (holdButton || holdKey) {
        XWindowAttributes attributes;
        XGetWindowAttributes(display, probe.top(), &attributes);
        int rootX = 0, rootY = 0;
        Window child = 0;
        XTranslateCoordinates(display, probe.top(), DefaultRootWindow(display), holdX, holdY,
                              &rootX, &rootY, &child);
        KeyCode key = 0;
        if (holdKey) {
            key = XKeysymToKeycode(display, XStringToKeysym(holdKey));
            if (!key) {
                fail("unknown key");
            }
            const unsigned interval = static_cast<unsigned>(repeatMs);
            XkbSetAutoRepeatRate(display, XkbUseCoreKbd, 500, interval);
            XTranslateCoordinates(display, probe.top(), DefaultRootWindow(display), 8, 8, &rootX,
                                  &rootY, &child);
            XTestFakeMotionEvent(display, -1, rootX, rootY, CurrentTime);
            XSetInputFocus(display, probe.top(), RevertToParent, CurrentTime);
        } else {
            XTestFakeMotionEvent(display, -1, rootX, rootY, CurrentTime);
        }
        XSync(display, False);
        probe.settle(quietMs, nowMs() + 2000);
        probe.clearHits();

        const double cpuBefore = cpuMs(pid);
        const double pressed = nowMs();
        if (holdKey) {
            XTestFakeKeyEvent(display, key, True, CurrentTime);
        } else {
            XTestFakeButtonEvent(display, 1, True, CurrentTime);
        }
        XFlush(display);
        probe.pump(pressed + holdSeconds * 1000, [] { return false; });
        if (holdKey) {
            XTestFakeKeyEvent(display, key, False, CurrentTime);
        } else {
            XTestFakeButtonEvent(display, 1, False, CurrentTime);
        }
        XFlush(display);
        probe.settle(quietMs, nowMs() + 2000);
        const double cpu = cpuMs(pid) - cpuBefore - 0.0;

        // Damage that comes within a few milliseconds belongs to one repaint.
        const std::vector<Hit> &hits = probe.hits();
        std::vector<std::size_t> starts;
        for (std::size_t h = 0; h < hits.size(); ++h) {
            if (h == 0 || hits[h].at - hits[h - 1].at > 8) {
                starts.push_back(h);
            }
        }
        starts.push_back(hits.size());
        std::vector<double> shares;
        for (std::size_t s = 0; s + 1 < starts.size(); ++s) {
            shares.push_back(static_cast<double>(coveredArea(hits, starts[s], starts[s + 1],
                                                             attributes.width, attributes.height)) /
                             (static_cast<double>(attributes.width) * attributes.height));
        }
        std::sort(shares.begin(), shares.end());
        const std::size_t repaints = shares.size();
        out << " repaints=" << repaints << " hold_cpu_ms=" << cpu
            << " cpu_per_repaint_ms=" << (repaints ? cpu / static_cast<double>(repaints) : 0)
            << " repaint_share=" << (repaints ? shares[repaints / 2] : 0);
    }
    std::printf("%s\n", out.str().c_str());
    return finish(0);
}
