// The interface font compiled into the resources: the static instances of Inter in the
// four weights the interface uses. Scripts Inter lacks (Thai, Chinese, Japanese) fall
// back to the system's fonts through fontconfig.
#pragma once

#include <QString>
#include <QStringList>

class InterfaceFonts
{
public:
    // "Inter", the family the four files declare.
    static QString family();
    // The resource paths of the four fonts (Regular, Medium, SemiBold, Bold).
    static QStringList files();
    // Adds the four fonts to the application's font database (once per process); a font
    // that does not load is logged. Returns whether all four are there.
    static bool load();
};
