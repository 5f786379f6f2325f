#include "base/InterfaceFonts.h"

#include "base/Log.h"

#include <QFontDatabase>
#include <QResource>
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
    static const bool loaded = [] {
        bool all = true;
        for (const QString &file : files()) {
            // Added from memory, not by name: a font added by a resource name is read into
            // memory once when added and once more by every font engine that draws with it.
            // An uncompressed resource is used in place, without a copy.
            const QResource resource(file);
            const QByteArray data =
                resource.compressionAlgorithm() == QResource::NoCompression
                    ? QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()),
                                              static_cast<int>(resource.size()))
                    : resource.uncompressedData();
            const int id = data.isEmpty() ? -1 : QFontDatabase::addApplicationFontFromData(data);
            if (id < 0 || !QFontDatabase::applicationFontFamilies(id).contains(family())) {
                Log::warning("InterfaceFonts") << "Can't load font " << file;
                all = false;
            }
        }
        return all;
    }();
    return loaded;
}
