/* Loaded into the run command's shell by run_client_test.py (LD_PRELOAD) to start its game server
 * late on purpose, however quick the machine: a shell forked from the one the test started (the
 * background shell that starts the server) is held before it opens the file QV_HELD_FILE for
 * writing, until the file QV_HELD_RELEASE exists. As the hold begins it makes the file
 * QV_HELD_MARK, so the test knows the server's start is being held and what the script does
 * meanwhile is its own doing. The shell the test started opens every file at once.
 *
 * LD_PRELOAD is taken out of the environment before the shell reads it: the programs the shell
 * runs (the server, the client, a sanitizer build's that wants its runtime first) start without
 * this library. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

/* A test that died leaves no shell held for ever. */
#define LONGEST_HOLD_SECONDS 300

static pid_t testsShell;
static char heldFile[4096], releaseFile[4096], markFile[4096];

static void setting(const char* name, char* out, size_t size)
{
    const char* value = getenv(name);
    if (value && strlen(value) < size) strcpy(out, value);
}

__attribute__((constructor)) static void takeSettings(void)
{
    testsShell = getpid();
    setting("QV_HELD_FILE", heldFile, sizeof heldFile);
    setting("QV_HELD_RELEASE", releaseFile, sizeof releaseFile);
    setting("QV_HELD_MARK", markFile, sizeof markFile);
    unsetenv("LD_PRELOAD");
}

static void holdIfHeldFile(const char* path, int flags)
{
    if (!heldFile[0] || !releaseFile[0] || !markFile[0] || getpid() == testsShell || !path ||
        (flags & O_ACCMODE) == O_RDONLY || strcmp(path, heldFile) != 0)
        return;
    const int mark = open(markFile, O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (mark >= 0) close(mark);
    const struct timespec step = {0, 20 * 1000 * 1000};
    for (int n = 0; n < LONGEST_HOLD_SECONDS * 50 && access(releaseFile, F_OK) != 0; ++n) nanosleep(&step, NULL);
}

/* open() and open64(), the two the shell calls: each holds, then passes the call on. */
static int passOn(const char* name, const char* path, int flags, va_list args)
{
    const mode_t mode = (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? (mode_t)va_arg(args, int) : 0;
    holdIfHeldFile(path, flags);
    int (*real)(const char*, int, ...) = (int (*)(const char*, int, ...))dlsym(RTLD_NEXT, name);
    return real(path, flags, mode);
}

#define PASSED_ON(name)                                      \
    int name(const char* path, int flags, ...)               \
    {                                                        \
        va_list args;                                        \
        va_start(args, flags);                               \
        const int opened = passOn(#name, path, flags, args); \
        va_end(args);                                        \
        return opened;                                       \
    }
PASSED_ON(open)
PASSED_ON(open64)
