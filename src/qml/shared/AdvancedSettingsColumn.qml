// AdvancedSettingsColumn: the "Advanced" settings: Protocol (WireGuard when supported,
// UDP and TCP OpenVPN with their port lists) and DNS (automatic, custom addresses,
// threat protection). loadData() fills the controls from the settings (done when
// created); saveData() writes them back (without saving the file) and reloads the DNS
// controls from the settings.
// Public: loadData(), saveData(), loadDnsData(), and the controls by id for tests:
//   wireGuardRadio, udpRadio, tcpRadio, udpPortBox, tcpPortBox, dnsAutomaticRadio,
//   dnsCustomRadio, preferredDnsInput, alternateDnsInput, dnsProxyRadio.
import QtQuick 2.15
import QtQuick.Controls 2.15
import VpnQmlTypes 1.0
import ASectionHeader 1.0
import ARadioButton 1.0

Column {
    id: column

    // Stored again on save; this platform shows no switch for it.
    property bool ipv6Enabled: false

    readonly property alias wireGuardRadio: wireGuardRadio
    readonly property alias udpRadio: udpRadio
    readonly property alias tcpRadio: tcpRadio
    readonly property alias udpPortBox: udpPortBox
    readonly property alias tcpPortBox: tcpPortBox
    readonly property alias dnsAutomaticRadio: dnsAutomaticRadio
    readonly property alias dnsCustomRadio: dnsCustomRadio
    readonly property alias preferredDnsInput: preferredDnsInput
    readonly property alias alternateDnsInput: alternateDnsInput
    readonly property alias dnsProxyRadio: dnsProxyRadio

    function loadData() {
        var protocol = settings.networkProtocol
        if (protocol === NetworkProtocol.WireGuard && qmlApp.wireGuardIsSupported())
            wireGuardRadio.checked = true
        else if (protocol === NetworkProtocol.OpenVpnTcp)
            tcpRadio.checked = true
        else
            udpRadio.checked = true
        udpPortBox.currentIndex = settings.udpPortIndex
        tcpPortBox.currentIndex = settings.tcpPortIndex
        ipv6Enabled = settings.ipv6Enabled
        loadDnsData()
    }

    function loadDnsData() {
        var type = settings.dnsType
        if (type === DnsType.Proxy && env.hasDnsProxy)
            dnsProxyRadio.checked = true
        else if (type === DnsType.UseCustomAddresses)
            dnsCustomRadio.checked = true
        else
            dnsAutomaticRadio.checked = true
        preferredDnsInput.text = settings.customDnsServerAddress(0)
        alternateDnsInput.text = settings.customDnsServerAddress(1)
    }

    function saveData() {
        if (wireGuardRadio.checked && qmlApp.wireGuardIsSupported())
            settings.networkProtocol = NetworkProtocol.WireGuard
        else if (tcpRadio.checked)
            settings.networkProtocol = NetworkProtocol.OpenVpnTcp
        else
            settings.networkProtocol = NetworkProtocol.OpenVpnUdp
        if (udpPortBox.currentIndex >= 0)
            settings.udpPortIndex = udpPortBox.currentIndex
        if (tcpPortBox.currentIndex >= 0)
            settings.tcpPortIndex = tcpPortBox.currentIndex
        settings.ipv6Enabled = ipv6Enabled
        settings.dnsType = dnsCustomRadio.checked ? DnsType.UseCustomAddresses
                           : dnsProxyRadio.checked && env.hasDnsProxy ? DnsType.Proxy
                                                                      : DnsType.ObtainAutomatically
        settings.setUseCustomDnsServerAddresses([preferredDnsInput.text, alternateDnsInput.text])
        loadDnsData()
    }

    spacing: 10
    Component.onCompleted: loadData()

    ButtonGroup { id: protocolGroup }
    ButtonGroup { id: dnsGroup }

    // ---- Protocol ----
    ASectionHeader {
        width: parent.width
        text: qsTr("Protocol")
    }
    ARadioButton {
        id: wireGuardRadio
        width: parent.width
        visible: !!qmlApp && qmlApp.wireGuardIsSupported()
        ButtonGroup.group: protocolGroup
        text: env.wireGuardProtocolName()
        note: qsTr("Fast, modern, secure VPN channel")
    }
    ARadioButton {
        id: udpRadio
        width: parent.width
        ButtonGroup.group: protocolGroup
        checked: true
        text: qsTr("UDP - OpenVPN")
        note: qsTr("This usually offers the best combination of speed and security, but may not work on all networks")
    }
    ARadioButton {
        id: tcpRadio
        width: parent.width
        ButtonGroup.group: protocolGroup
        text: qsTr("TCP - OpenVPN")
        note: qsTr("This is more likely to function on all types of networks, but might be slower than UDP")
    }
    SettingsComboBox {
        id: udpPortBox
        width: parent.width
        visible: udpRadio.checked
        title: qsTr("Port")
        model: settings.allowedUdpPortsList
    }
    SettingsComboBox {
        id: tcpPortBox
        width: parent.width
        visible: tcpRadio.checked
        title: qsTr("Port")
        model: tcpComboBoxListModel
        textRole: "text"
    }

    // ---- DNS ----
    Item { width: 1; height: 8 }
    ASectionHeader {
        width: parent.width
        text: qsTr("DNS")
    }
    ARadioButton {
        id: dnsAutomaticRadio
        width: parent.width
        ButtonGroup.group: dnsGroup
        checked: true
        text: qsTr("Obtain DNS server address automatically")
    }
    ARadioButton {
        id: dnsCustomRadio
        width: parent.width
        ButtonGroup.group: dnsGroup
        text: qsTr("Use the following DNS server addresses")
    }
    IpAddressInput {
        id: preferredDnsInput
        x: 32
        width: parent.width - x
        enabled: dnsCustomRadio.checked
        title: qsTr("Preffered DNS server")
    }
    IpAddressInput {
        id: alternateDnsInput
        x: 32
        width: parent.width - x
        enabled: dnsCustomRadio.checked && preferredDnsInput.text.length > 0
        title: qsTr("Alternate DNS server")
    }
    ARadioButton {
        id: dnsProxyRadio
        width: parent.width
        visible: env.hasDnsProxy
        ButtonGroup.group: dnsGroup
        text: qsTr("Threat protection")
    }
}
