// Puts the machine's program data folder back as it was: the tunnel clients write their
// configurations and logs below its fixed path, so the end-to-end tests use the real one.
// Create the guard before the test touches the folder; what the test added goes when the
// guard goes (the whole folder, when it did not exist before).
#pragma once

#include "base/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

class ProgramDataGuard
{
public:
    ProgramDataGuard()
    {
        const QDir data(AppPaths::programDataPath());
        m_existed = data.exists();
        m_entries = data.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    ProgramDataGuard(const ProgramDataGuard &) = delete;
    ProgramDataGuard &operator=(const ProgramDataGuard &) = delete;

    ~ProgramDataGuard()
    {
        QDir data(AppPaths::programDataPath());
        if (!data.exists())
            return;
        if (!m_existed) {
            data.removeRecursively();
            return;
        }
        for (const QString &entry :
             data.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            if (m_entries.contains(entry))
                continue;
            const QString path = data.filePath(entry);
            if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
                QDir(path).removeRecursively();
            else
                QFile::remove(path);
        }
    }

private:
    bool m_existed = false;
    QStringList m_entries;
};
