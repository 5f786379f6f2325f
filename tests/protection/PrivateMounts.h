// For tests that need files at the program's fixed root paths (under /var/log): when run
// as root, the test program re-executes itself in a private mount namespace and lays a
// fresh tmpfs over /var/log there, so the machine's own folder is never touched.
#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace PrivateMounts {

inline bool active()
{
    return qgetenv("VARNEL_PRIVATE_MOUNTS") == "1";
}

// Call first in main(); returns only when no re-execution happened.
inline void reexecInPrivateNamespace(int argc, char **argv)
{
    if (::geteuid() != 0 || active())
        return;
    ::setenv("VARNEL_PRIVATE_MOUNTS", "1", 1);
    std::vector<char *> args;
    static char unshare[] = "unshare", m[] = "-m", propagation[] = "--propagation",
                priv[] = "private";
    args.insert(args.end(), {unshare, m, propagation, priv});
    for (int i = 0; i < argc; ++i)
        args.push_back(argv[i]);
    args.push_back(nullptr);
    ::execvp("unshare", args.data());
    ::unsetenv("VARNEL_PRIVATE_MOUNTS"); // exec failed: run without it
}

// Inside the private namespace: a fresh, empty /var/log.
inline bool mountScratchVarLog()
{
    if (!active())
        return false;
    return QProcess::execute(QStringLiteral("mount"),
                             {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                              QStringLiteral("tmpfs"), QStringLiteral("/var/log")}) == 0;
}

} // namespace PrivateMounts

#define VARNEL_PRIVATE_MOUNTS_MAIN(TestObject)                                                     \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        PrivateMounts::reexecInPrivateNamespace(argc, argv);                                       \
        QCoreApplication app(argc, argv);                                                          \
        TestObject tc;                                                                             \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
