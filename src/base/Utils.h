#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QTemporaryFile;

// Text, JSON, file and process helpers shared by the whole program.
class Utils
{
public:
    Utils() = delete;

    // Separator of every comma-separated list the program writes or reads.
    static const QString strSep;

    static QString boolString(bool value);
    static QString quotedString(const QString &text);
    static bool makeDirPath(const QString &path);
    static QString retranslateUiKeyWord();
    static QString urlToLocalFile(const QString &url);
    static QJsonDocument rawDataToJsonDocument(const QByteArray &data, const QString &objectName);
    static QString joinStringList(const QStringList &list, const QString &separator);
    static QString platformExecutable(const QString &name, bool inApplicationDir);
    // The same, for a given application directory and mounted-volume roots (in the order
    // the system lists them).
    static QString platformExecutable(const QString &name, const QString &applicationDir,
                                      const QStringList &volumeRoots);
    static QByteArray createJsonDocData(const QList<QPair<QString, QString>> &pairs);
    static QString replacePathsWithFileNames(const QString &text);
    // A new local temporary copy of the file at path (for instance an embedded resource);
    // the caller owns it, and the copy goes when the object goes. Null on failure.
    static QTemporaryFile *createTempFile(const QString &path);
    static bool save(const QString &path, const QString &text);
    // Runs a shell command (bash -c) and returns its standard output, waiting at most
    // 30 s.
    static QString processOutput(const QString &command, bool simplified);
    // True when exactly one process runs whose command line matches path.
    static bool processIsRunning(const QString &path);
    // The pgrep answer for one process: exactly one unsigned number, not 0.
    static bool isSingleProcessId(const QByteArray &output);
};
