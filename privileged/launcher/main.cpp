// A launcher that stands, as a regular file, at a fixed place of the application folder
// (openvpn/bin/openvpn, stunnel/bin/stunnel) and runs the system's program of that name,
// so that the distribution's security updates of that program reach the user.
//
// It replaces itself with the program (same process id, same arguments, same
// environment) and keeps its own path as the first argument, so that the process list
// still shows the application folder's path. The program's path is fixed when the
// launcher is built: nothing at run time can change what it runs.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#ifndef VARNEL_LAUNCH_TARGET
#error "VARNEL_LAUNCH_TARGET (absolute path of the program to run) must be defined"
#endif

int main(int argc, char *argv[])
{
    static constexpr char target[] = VARNEL_LAUNCH_TARGET;
    static_assert(sizeof(target) > 1 && target[0] == '/', "the program path must be absolute");
    if (argc < 1 || argv[0] == nullptr) {
        std::fprintf(stderr, "launcher: no program name\n");
        return 127;
    }
    ::execv(target, argv);
    std::fprintf(stderr, "launcher: cannot run %s: %s\n", target, std::strerror(errno));
    return 127;
}
