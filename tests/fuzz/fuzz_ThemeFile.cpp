// Theme files (INI) of both looks, as a user or a branding package hands them over: read
// at start-up (readBrandingSettings) and loaded from the theme editor (load, which checks
// the version first). Whatever the file holds, every property keeps a sound value.
#include "FuzzSupport.h"

#include "interface/theme/ClassicTheme.h"
#include "interface/theme/ModernTheme.h"

#include <QDir>
#include <QFile>
#include <QUrl>

VARNEL_FUZZ_SET_UP

namespace {

QString themePath()
{
    static const QString path = [] {
        const QString folder =
            QDir::tempPath() +
            QStringLiteral("/varnel-fuzz-theme-%1").arg(QCoreApplication::applicationPid());
        QDir().mkpath(folder);
        return folder + QStringLiteral("/theme.ini");
    }();
    return path;
}

void checkValues(const Theme &theme)
{
    for (const ThemeProperty &property : theme.themeProperties()) {
        if (!Theme::acceptsValue(property.dataType(), property.data().toString()))
            __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = themePath();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    // One object of each look for the whole run, as in the program: each file is read
    // over what the previous one left.
    static ClassicTheme *classic = new ClassicTheme;
    static ModernTheme *modern = new ModernTheme;
    classic->readBrandingSettings(path);
    checkValues(*classic);
    modern->load(QUrl::fromLocalFile(path));
    checkValues(*modern);
    QFile::remove(path);
    return 0;
}
