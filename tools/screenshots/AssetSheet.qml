// Every flag, interface icon, brand picture and weight of the interface font on one page,
// in the light or dark mode of the variant, for checking them by eye.
import QtQuick 2.15

Rectangle {
    id: sheet

    readonly property bool dark: screenshot.darkMode
    readonly property string mode: dark ? "darkmode" : "lightmode"
    readonly property color ink: dark ? "white" : "#081c37"
    readonly property color grey: dark ? "#b3bac1" : "#5a6677"
    readonly property var flagFiles: screenshot.files(":/resources/icons/flags", "*.png")
        .filter(function (file) { return file.indexOf("@2x") < 0 })
    readonly property var iconFiles: screenshot.files(":/resources/icons/n/" + mode, "*.png")
        .filter(function (file) { return file.indexOf("@2x") < 0 && brand.indexOf(file) < 0 })
    readonly property var brand: ["about.png", "background.png", "horizontal-logo.png",
        "login.png", "menu-horizontal-logo.png", "threat-background.png", "threat-logo.png",
        "welcome.png"]

    color: dark ? "#133054" : "white"
    implicitHeight: content.implicitHeight + 40

    component Heading: Text {
        color: sheet.ink
        font.pixelSize: 20
        font.weight: Font.DemiBold
    }

    Column {
        id: content
        x: 20
        y: 20
        width: sheet.width - 40
        spacing: 14

        Heading { text: "Flags (" + sheet.flagFiles.length + ", 1x and @2x for us, gb, ai, np)" }
        Flow {
            width: parent.width
            spacing: 4
            Repeater {
                model: sheet.flagFiles
                Column {
                    width: 40
                    Image {
                        anchors.horizontalCenter: parent.horizontalCenter
                        source: "qrc:/resources/icons/flags/" + modelData
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: modelData.replace(".png", "")
                        color: sheet.grey
                        font.pixelSize: 9
                    }
                }
            }
        }
        Row {
            spacing: 12
            Repeater {
                model: ["us", "gb", "ai", "np", "ea", "150", "001", "unknown"]
                Image {
                    source: "qrc:/resources/icons/flags/" + modelData + "@2x.png"
                }
            }
        }

        Heading { text: "Icons (" + sheet.mode + ": 1x, then @2x)" }
        Flow {
            width: parent.width
            spacing: 6
            Repeater {
                model: sheet.iconFiles
                Column {
                    width: 84
                    spacing: 2
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 6
                        Image {
                            anchors.verticalCenter: parent.verticalCenter
                            source: "qrc:/resources/icons/n/" + sheet.mode + "/" + modelData
                        }
                        Image {
                            anchors.verticalCenter: parent.verticalCenter
                            source: "qrc:/resources/icons/n/" + sheet.mode + "/"
                                    + modelData.replace(".png", "@2x.png")
                        }
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: modelData.replace(".png", "")
                        color: sheet.grey
                        font.pixelSize: 10
                    }
                }
            }
        }

        Heading { text: "Brand pictures (" + sheet.mode + ")" }
        Flow {
            width: parent.width
            spacing: 12
            Repeater {
                model: sheet.brand
                Column {
                    spacing: 2
                    Rectangle {
                        // The menu is navy in both modes: its logo is shown on the menu colour.
                        width: picture.width
                        height: picture.height
                        color: modelData === "menu-horizontal-logo.png" ? "#081c37" : "transparent"
                        border.color: sheet.grey
                        border.width: 1
                        Image {
                            id: picture
                            source: "qrc:/resources/icons/n/" + sheet.mode + "/" + modelData
                            width: modelData === "background.png" ? 135 : implicitWidth
                            height: modelData === "background.png" ? 203 : implicitHeight
                        }
                    }
                    Text {
                        text: modelData.replace(".png", "")
                        color: sheet.grey
                        font.pixelSize: 10
                    }
                }
            }
            Image { source: "qrc:/resources/icons/app/app.png"; width: 96; height: 96 }
            Image { source: "qrc:/resources/icons/vpn.png" }
        }

        Heading { text: "Interface font: " + Qt.application.font.family }
        Repeater {
            model: [
                { name: "Regular 400", weight: Font.Normal },
                { name: "Medium 500", weight: Font.Medium },
                { name: "SemiBold 600", weight: Font.DemiBold },
                { name: "Bold 700", weight: Font.Bold }
            ]
            Text {
                width: content.width
                elide: Text.ElideRight
                color: sheet.ink
                font.pixelSize: 18
                font.weight: modelData.weight
                text: "Inter " + modelData.name + ": Connect to the fastest server 0123456789"
            }
        }
        Text {
            width: content.width
            wrapMode: Text.WordWrap
            color: sheet.ink
            font.pixelSize: 18
            text: "Русский: Подключение к серверу установлено\n"
                  + "ไทย: การเชื่อมต่อปลอดภัยแล้ว\n"
                  + "日本語: 安全な接続が確立されました\n"
                  + "中文: 已建立安全连接"
        }
    }
}
