/*
 * Registers the bundled Inter fonts with Qt's font database from their resource paths and reports
 * whether every file loaded.
 */
#include "app/base/InterfaceFonts.h"

#include <QFontDatabase>
#include <QtDebug>

QString InterfaceFonts::family()
{
    return QStringLiteral("Inter");
}

QStringList InterfaceFonts::files()
{
    return {QStringLiteral(":/resources/fonts/Inter-Regular.otf"),
            QStringLiteral(":/resources/fonts/Inter-Medium.otf"),
            QStringLiteral(":/resources/fonts/Inter-SemiBold.otf"),
            QStringLiteral(":/resources/fonts/Inter-Bold.otf")};
}

bool InterfaceFonts::load()
{
    // The function-local static runs the lambda once per process; later calls return the first
    // result without adding the fonts again.
    static const bool loaded = [] {
        bool all = true;
        for (const QString &file : files()) {
            const int id = QFontDatabase::addApplicationFont(file);
            // A file counts as loaded only if Qt accepts it and reports the family "Inter" for it.
            if (id < 0 || !QFontDatabase::applicationFontFamilies(id).contains(family())) {
                qWarning().noquote().nospace() << "InterfaceFonts: Can't load font " << file;
                all = false;
            }
        }
        return all;
    }();
    return loaded;
}
