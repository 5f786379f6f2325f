// Qt Quick Tests of the classic theme editor (tests/qml/themeeditor): live edits, theme
// files opened, saved and refused, read-only files.
#include "QmlTestSetup.h"

int main(int argc, char **argv)
{
    return QmlTestSetup::run(argc, argv, "ThemeEditor", VARNEL_TEST_DIR "/ThemeEditor", true);
}
