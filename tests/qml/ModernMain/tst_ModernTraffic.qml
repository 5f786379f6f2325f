// The VPN page's traffic counters: the value and its unit, bytes before any traffic.
import QtQuick 2.15
import QtTest 1.15

ModernWindowTestCase {
    name: "ModernTraffic"

    function test_trafficUnits_data() {
        return [
            {tag: "nothing yet", bytes: 0, value: "0", unit: "B"},
            {tag: "bytes", bytes: 512, value: "512", unit: "B"},
            {tag: "kibibytes", bytes: 2048, value: "2.0", unit: "KiB"}
        ]
    }

    function test_trafficUnits(data) {
        var window = createMainWindow()
        fixture.setTraffic(data.bytes, data.bytes)
        var names = ["downloadIndicator", "uploadIndicator"]
        for (var i = 0; i < names.length; ++i) {
            var indicator = findChild(window.vpnPage, names[i])
            verify(indicator, names[i])
            compare(indicator.value, data.value, names[i])
            compare(indicator.unit, data.unit, names[i])
        }
        fixture.setTraffic(0, 0)
    }
}
