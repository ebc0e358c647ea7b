// Starts a program on the X display and measures how long it takes to show
// its first frame: from just before the fork until its top-level window of
// the given title is mapped, and until given pixels of that window show
// their expected colours. One second after the frame it reads the program's
// resident memory and its number of threads from /proc, then ends the
// program.
//
//   quorlin_first_frame TITLE X,Y=RRGGBB... -- PROGRAM [ARGUMENT...]
//
// X counts from the left, Y up from the bottom row of the window. Prints one
// line: paint_ms map_ms rss_kib anon_kib file_kib threads cpu_ms
// (cpu_ms: processor time of all the program's threads up to the frame)

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Probe {
    int x;
    int fromBottom;
    unsigned long rgb;
};

double now() {
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return double(time.tv_sec) + double(time.tv_nsec) * 1e-9;
}

[[noreturn]] void fail(const char* message) {
    std::fprintf(stderr, "quorlin_first_frame: %s\n", message);
    std::exit(1);
}

// Windows come and go while we look at them: an error about a window that
// has just been destroyed is expected and harmless.
int ignoreErrors(Display* /*display*/, XErrorEvent* /*error*/) {
    return 0;
}

std::optional<std::string> textProperty(Display* display, Window window, Atom property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, 1024, False, AnyPropertyType, &type,
                           &format, &count, &after, &data) != Success ||
        data == nullptr) {
        return std::nullopt;
    }
    std::string text(reinterpret_cast<const char*>(data), count);
    XFree(data);
    return text;
}

bool hasTitle(Display* display, Window window, const std::string& title) {
    static const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    for (const Atom property : {netWmName, Atom(XA_WM_NAME)}) {
        if (textProperty(display, window, property) == title) {
            return true;
        }
    }
    return false;
}

bool shows(Display* display, Window window, const std::vector<Probe>& probes) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0) {
        return false;
    }
    for (const Probe& probe : probes) {
        const int y = attributes.height - 1 - probe.fromBottom;
        XImage* image = XGetImage(display, window, probe.x, y, 1, 1, AllPlanes, ZPixmap);
        if (image == nullptr) {
            return false;
        }
        const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFFUL;
        XDestroyImage(image);
        if (pixel != probe.rgb) {
            return false;
        }
    }
    return true;
}

std::map<std::string, long> statusOf(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::map<std::string, long> kib;
    std::string line;
    while (std::getline(status, line)) {
        char name[64] = {};
        long value = 0;
        if (std::sscanf(line.c_str(), "%63[^:]: %ld", name, &value) == 2) {
            kib[name] = value;
        }
    }
    return kib;
}

// The processor time all threads of the program have used so far, from the
// scheduler's own accounts in nanoseconds; unlike the wall time it hardly
// depends on what else the machine is doing.
double cpuSeconds(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    double total = 0;
    if (DIR* directory = opendir(tasks.c_str())) {
        while (const dirent* entry = readdir(directory)) {
            if (entry->d_name[0] == '.') {
                continue;
            }
            std::ifstream schedstat(tasks + "/" + entry->d_name + "/schedstat");
            double nanoseconds = 0;
            if (schedstat >> nanoseconds) {
                total += nanoseconds * 1e-9;
            }
        }
        closedir(directory);
    }
    return total;
}

void waitReadable(Display* display, double deadline) {
    if (XPending(display) > 0) {
        return;
    }
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    const int timeoutMs = std::max(0, int((deadline - now()) * 1000.0));
    poll(&connection, 1, std::min(timeoutMs, 50));
}

void checkAlive(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
        fail("the program ended before its first frame");
    }
}

} // namespace

int main(int argc, char** argv) {
    int separator = 1;
    while (separator < argc && std::strcmp(argv[separator], "--") != 0) {
        ++separator;
    }
    if (separator < 3 || separator + 1 >= argc) {
        std::fputs("usage: quorlin_first_frame TITLE X,Y=RRGGBB... -- PROGRAM [ARGUMENT...]\n",
                   stderr);
        return 2;
    }
    const std::string title = argv[1];
    std::vector<Probe> probes;
    for (int i = 2; i < separator; ++i) {
        Probe probe{};
        if (std::sscanf(argv[i], "%d,%d=%lx", &probe.x, &probe.fromBottom, &probe.rgb) != 3) {
            fail("a probe is X,Y=RRGGBB");
        }
        probes.push_back(probe);
    }

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        fail("cannot open the display");
    }
    XSetErrorHandler(ignoreErrors);
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
    // New top-level windows are announced on the root window.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double start = now();
    const pid_t pid = fork();
    if (pid < 0) {
        fail("fork failed");
    }
    if (pid == 0) {
        execvp(argv[separator + 1], argv + separator + 1);
        std::perror("exec");
        _exit(127);
    }

    const double deadline = start + 30.0;
    Window window = None;
    while (window == None) {
        if (now() > deadline) {
            fail("no window mapped in time");
        }
        checkAlive(pid);
        waitReadable(display, deadline);
        while (window == None && XPending(display) > 0) {
            XEvent event{};
            XNextEvent(display, &event);
            if (event.type == CreateNotify) {
                // Watch the window itself: the window manager maps it inside
                // a frame, where the root window no longer sees it.
                const Window created = event.xcreatewindow.window;
                XSelectInput(display, created, StructureNotifyMask);
                XWindowAttributes attributes{};
                if (XGetWindowAttributes(display, created, &attributes) != 0 &&
                    attributes.map_state == IsViewable && hasTitle(display, created, title)) {
                    window = created;
                }
            } else if (event.type == MapNotify && hasTitle(display, event.xmap.window, title)) {
                window = event.xmap.window;
            }
        }
    }
    const double mapped = now();

    // Poll the pixels: the program paints once it has been exposed.
    const timespec pause{0, 200'000};
    while (!shows(display, window, probes)) {
        if (now() > deadline) {
            fail("the expected first frame did not appear in time");
        }
        checkAlive(pid);
        nanosleep(&pause, nullptr);
    }
    const double painted = now();
    const double cpu = cpuSeconds(pid);

    const timespec settle{1, 0};
    nanosleep(&settle, nullptr);
    checkAlive(pid);
    std::map<std::string, long> memory = statusOf(pid);

    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    XCloseDisplay(display);

    std::printf("%.3f %.3f %ld %ld %ld %ld %.3f\n", (painted - start) * 1000.0,
                (mapped - start) * 1000.0, memory["VmRSS"], memory["RssAnon"], memory["RssFile"],
                memory["Threads"], cpu * 1000.0);
    return 0;
}
