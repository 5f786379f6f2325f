// The settings content against the program's real general settings: every control's
// value goes into the real properties (enumerations, lists, DNS addresses) and comes
// back into a new settings content, without a warning.
import QtQuick 2.15
import QtTest 1.15
import VpnQmlTypes 1.0
import "qrc:/qml/shared"

Rectangle {
    id: root
    width: 540
    height: 812
    color: nStyle.generalBackgroundColor

    Component {
        id: settingsComponent
        SettingsItem { anchors.fill: parent }
    }

    TestCase {
        name: "RealSettings"
        when: windowShown

        function initTestCase() {
            compare(testSupport.takeWarnings(), [])
            testSupport.useRealSettings(true)
        }
        function cleanupTestCase() {
            testSupport.useRealSettings(false)
        }
        function init() {
            compare(testSupport.takeWarnings(), [])
            standIns.reset()
        }
        function cleanup() {
            compare(testSupport.takeWarnings(), [])
        }

        function test_roundTrip() {
            var first = createTemporaryObject(settingsComponent, root)
            var g = first.generalColumn
            var a = first.advancedColumn
            g.lastLocationSwitch.checked = !settings.connectToLastLocation
            g.reconnectSwitch.checked = !settings.autoReconnectionOnError
            g.startMinimizedBox.currentIndex = StartMinimized.ToTaskBar
            g.killSwitch.checked = true
            g.localDevicesSwitch.checked = true
            g.notificationsSwitch.checked = !settings.showNotifications
            g.scaleBox.currentIndex = 2
            g.scrollBarBox.currentIndex = 2
            a.tcpRadio.checked = true
            a.tcpPortBox.currentIndex = 2
            a.udpPortBox.currentIndex = 1
            a.dnsCustomRadio.checked = true
            a.preferredDnsInput.text = "9.9.9.9"
            a.alternateDnsInput.text = "149.112.112.112"
            var expected = {
                connectToLastLocation: g.lastLocationSwitch.checked,
                autoReconnectionOnError: g.reconnectSwitch.checked,
                showNotifications: g.notificationsSwitch.checked
            }
            first.saveData()

            compare(settings.connectToLastLocation, expected.connectToLastLocation)
            compare(settings.autoReconnectionOnError, expected.autoReconnectionOnError)
            compare(settings.showNotifications, expected.showNotifications)
            compare(settings.startMinimized, StartMinimized.ToTaskBar)
            compare(settings.killswitchEnabled, true)
            compare(settings.allowAccessToLocalDevices, true)
            compare(settings.scaleIndex, 2)
            compare(settings.scrollBarPolicy, 2)
            compare(settings.networkProtocol, NetworkProtocol.OpenVpnTcp)
            compare(settings.tcpPortIndex, 2)
            compare(settings.udpPortIndex, 1)
            compare(settings.dnsType, DnsType.UseCustomAddresses)
            compare(settings.customDnsServerAddress(0), "9.9.9.9")
            compare(settings.customDnsServerAddress(1), "149.112.112.112")
            first.destroy()

            var second = createTemporaryObject(settingsComponent, root)
            g = second.generalColumn
            a = second.advancedColumn
            compare(g.lastLocationSwitch.checked, expected.connectToLastLocation)
            compare(g.reconnectSwitch.checked, expected.autoReconnectionOnError)
            compare(g.notificationsSwitch.checked, expected.showNotifications)
            compare(g.startMinimizedBox.currentIndex, StartMinimized.ToTaskBar)
            verify(g.killSwitch.checked)
            verify(g.localDevicesSwitch.checked)
            compare(g.scaleBox.currentIndex, 2)
            compare(g.scaleBox.comboBox.currentText, settings.scaleList[2])
            compare(g.scrollBarBox.currentIndex, 2)
            verify(a.tcpRadio.checked)
            compare(a.tcpPortBox.currentIndex, 2)
            compare(a.udpPortBox.currentIndex, 1)
            compare(a.udpPortBox.comboBox.currentText, settings.allowedUdpPortsList[1])
            verify(a.dnsCustomRadio.checked)
            compare(a.preferredDnsInput.text, "9.9.9.9")
            compare(a.alternateDnsInput.text, "149.112.112.112")
        }
    }
}
