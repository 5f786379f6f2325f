// Replacing a root-owned file so that a crash at any moment leaves either the old or the
// new content, never a mix: the new content goes into a file beside it, is synced, and is
// renamed over the old one; the folder is synced after the rename. Content that means
// nothing after the machine restarts (process numbers, routes, the tunnel's name servers)
// skips the syncs: a killed program cannot lose what the system's cache holds, and a
// power cut takes what it describes along.
#pragma once

#include <QByteArray>
#include <QString>

class AtomicFile
{
public:
    AtomicFile() = delete;

    enum class Durability
    {
        SurvivesPowerCut,
        SurvivesProgramCrash
    };

    // Replaces path with content and the given permission bits. A file that is a mount
    // point (a bound resolv.conf of a container or a network namespace) cannot be renamed
    // over; it is rewritten in place instead.
    static bool replace(const QString &path, const QByteArray &content, int permissions,
                        QString *error, Durability durability = Durability::SurvivesPowerCut);
    // Replaces path with a symbolic link to target, in one step.
    static bool replaceWithLink(const QString &path, const QString &target, QString *error);
};
