/* Starts a program, waits until its top-level window with the given title is
 * mapped on the X display, and prints the milliseconds from exec to that
 * moment and the resident memory then, in KiB, of the process that owns the
 * window (its _NET_WM_PID: under Wine the program's own process, whatever
 * the launcher did). The program is ended, and gone, before it returns. */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static long resident_kib(pid_t pid) {
    char path[64], line[256];
    long kib = -1;
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE *status = fopen(path, "r");
    if (!status) return -1;
    while (fgets(line, sizeof line, status))
        if (strncmp(line, "VmRSS:", 6) == 0) kib = strtol(line + 6, NULL, 10);
    fclose(status);
    return kib;
}

/* Alive and not a zombie, which nobody may reap where init does not. */
static int running(pid_t pid) {
    char path[64], state = 0;
    snprintf(path, sizeof path, "/proc/%d/stat", (int)pid);
    FILE *stat = fopen(path, "r");
    if (!stat) return 0;
    if (fscanf(stat, "%*d (%*[^)]) %c", &state) != 1) state = 0;
    fclose(stat);
    return state != 0 && state != 'Z' && state != 'X';
}

static void child_ended(int signal) {
    (void)signal;
    static const char message[] = "map_watch: the program ended before mapping its window\n";
    write(2, message, sizeof message - 1);
    _exit(1);
}

static volatile pid_t child;

static void too_long(int signal) {
    (void)signal;
    static const char message[] = "map_watch: no window with that title mapped within 60 s\n";
    write(2, message, sizeof message - 1);
    kill(child, SIGKILL);
    _exit(1);
}

static double seconds(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

/* The window's property as bytes (any type), or NULL; free with XFree. */
static unsigned char *property(Display *display, Window window, Atom name, int format,
                               unsigned long *count) {
    Atom type;
    int actual_format;
    unsigned long after;
    unsigned char *data = NULL;
    if (XGetWindowProperty(display, window, name, 0, 1024, False, AnyPropertyType, &type,
                           &actual_format, count, &after, &data) != Success)
        return NULL;
    if (!data || actual_format != format) {
        if (data) XFree(data);
        return NULL;
    }
    return data;
}

static int titled(Display *display, Window window, const char *title) {
    const Atom names[] = {XInternAtom(display, "_NET_WM_NAME", False), XA_WM_NAME};
    for (size_t i = 0; i < sizeof names / sizeof names[0]; ++i) {
        unsigned long length = 0;
        unsigned char *name = property(display, window, names[i], 8, &length);
        if (!name) continue;
        const int same = length == strlen(title) && memcmp(name, title, length) == 0;
        XFree(name);
        if (same) return 1;
    }
    return 0;
}

static pid_t owner(Display *display, Window window, pid_t fallback) {
    unsigned long count = 0;
    unsigned char *data =
        property(display, window, XInternAtom(display, "_NET_WM_PID", False), 32, &count);
    pid_t pid = fallback;
    if (data && count == 1) {
        const unsigned long *value = (const unsigned long *)data; /* format 32 comes as longs */
        pid = (pid_t)value[0];
    }
    if (data) XFree(data);
    return pid;
}

static int ignore_errors(Display *display, XErrorEvent *error) {
    (void)display;
    (void)error; /* a window gone before its properties were read */
    return 0;
}

int main(int argc, char *argv[]) {
    if (argc < 3) {
        fprintf(stderr, "usage: map_watch TITLE PROGRAM [ARGS...]\n");
        return 2;
    }
    const char *title = argv[1];
    Display *display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "map_watch: cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(ignore_errors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    signal(SIGCHLD, child_ended);
    signal(SIGALRM, too_long);

    const double start = seconds();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    child = pid;
    alarm(60);
    Window window;
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && !event.xmap.override_redirect &&
            titled(display, event.xmap.window, title)) {
            window = event.xmap.window;
            break;
        }
    }
    const double mapped = seconds();
    const pid_t process = owner(display, window, pid);
    const long kib = resident_kib(process);
    signal(SIGCHLD, SIG_DFL);
    if (process != pid) kill(process, SIGTERM);
    kill(pid, SIGTERM);
    waitpid(pid, NULL, 0);
    /* The owner may be no child of ours (Wine starts the program from a
     * launcher): the next start waits until it is gone. */
    for (int tenth = 0; running(process); ++tenth) {
        if (tenth == 100) kill(process, SIGKILL);
        nanosleep(&(struct timespec){0, 100000000}, NULL);
    }
    if (kib < 0) {
        fprintf(stderr, "map_watch: cannot read the memory of process %d\n", (int)process);
        return 1;
    }
    printf("%.1f %ld\n", (mapped - start) * 1000.0, kib);
    return 0;
}
