// Qt Quick Tests of the modern theme editor (tests/qml/ThemeEditorModern): light and dark
// colour halves edited and saved, the Edit menu, theme files refused and read-only.
#include "QmlTestSetup.h"

int main(int argc, char **argv)
{
    return QmlTestSetup::run(argc, argv, "ThemeEditorModern", VARNEL_TEST_DIR "/ThemeEditorModern",
                             false);
}
