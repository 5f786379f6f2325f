// A drop-down choice of the classic look.
import QtQuick 2.15
import QtQuick.Controls 2.15

ComboBox {
    id: control

    property string accessibleName: displayText
    readonly property bool listViewTheme: uiStyle.generalComboBoxUsesListViewTheme

    implicitHeight: uiStyle.widgetHeight
    font.pixelSize: uiStyle.fontSizeBody
    opacity: enabled ? 1.0 : uiStyle.opacityDisabledState
    focusPolicy: Qt.StrongFocus

    contentItem: Label {
        textFormat: Text.PlainText
        leftPadding: 10
        rightPadding: control.indicator.width + 10
        text: control.displayText
        font: control.font
        color: uiStyle.generalDefaultLabelColor
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    indicator: Canvas {
        id: arrow
        x: control.width - width - 10
        y: (control.height - height) / 2
        width: 10
        height: 6
        property color ink: uiStyle.generalDefaultLabelColor
        onInkChanged: requestPaint()
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            ctx.fillStyle = ink
            ctx.moveTo(0, 0)
            ctx.lineTo(width, 0)
            ctx.lineTo(width / 2, height)
            ctx.closePath()
            ctx.fill()
        }
    }

    background: Rectangle {
        radius: 3
        color: control.listViewTheme ? uiStyle.generalListViewItemBackgroundColor
                                     : uiStyle.generalSectionColor
        border.width: control.visualFocus ? 2 : 1
        border.color: control.visualFocus ? uiStyle.generalTabSelectedColor
                                          : uiStyle.generalTextFieldBorderColor
    }

    delegate: ItemDelegate {
        width: control.width
        highlighted: control.highlightedIndex === index
        contentItem: Label {
            textFormat: Text.PlainText
            text: control.textRole ? (Array.isArray(control.model) ? modelData[control.textRole]
                                                                  : model[control.textRole])
                                   : modelData
            font: control.font
            color: uiStyle.generalDefaultLabelColor
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            color: highlighted || pressed ? uiStyle.generalListViewItemActiveColor
                                          : uiStyle.generalListViewItemBackgroundColor
        }
    }

    popup.background: Rectangle {
        color: uiStyle.generalListViewItemBackgroundColor
        border.width: 1
        border.color: uiStyle.generalTextFieldBorderColor
    }

    Accessible.name: accessibleName
}
