// Qt Quick Tests of the classic look (tests/qml/classic): the connection page, the server
// list panel, the settings window and the main window.
#include "QmlTestSetup.h"

int main(int argc, char **argv)
{
    return QmlTestSetup::run(argc, argv, "ClassicView", VARNEL_TEST_DIR "/ClassicView", true);
}
