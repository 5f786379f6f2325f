// The about dialog of the modern look: the application's picture, name and version, and
// the edition's website when it has one.
import QtQuick 2.15
import "n.controls"

NDialog {
    id: dialog

    objectName: "About"
    title: qsTr("About")
    dialogWidth: 420

    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 120
        height: 120
        sourceSize: Qt.size(240, 240)
        fillMode: Image.PreserveAspectFit
        // The picture compiled into the program (the theme folder beside it holds none).
        source: nStyle.embeddedIconSource("about")
        Accessible.ignored: true
    }

    NLabel {
        width: parent.width
        text: sysInfo.appName()
        font.pixelSize: nStyle.fontSizeLargeTitle
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }

    NLabel {
        objectName: "versionText"
        width: parent.width
        text: qsTr("Version") + " " + sysInfo.appVersion()
        color: nStyle.secondaryTextColor
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }

    DialogLink {
        objectName: "websiteLink"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: env.wesiteLink() !== ""
        text: env.wesiteLink(false)
        onActivated: uiUtils.openUrl(env.wesiteLink())
    }

    Item { width: 1; height: 4 }
}
