// Lines of the OpenVPN management connection, as the client reads them one by one: a
// fresh client per input, each input line simplified and cut at a NUL byte like a line of
// the socket.
#include "FuzzSupport.h"

#include "base/NetworkUtils.h"
#include "vpn/OpenVpnClient.h"

VARNEL_FUZZ_SET_UP

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    OpenVpnClient client;
    ConnectionData connection;
    connection.userName = QStringLiteral("user");
    connection.password = QStringLiteral("pass\"word");
    connection.ipv6Enabled = (size % 2) == 0;
    client.setConnectionData(connection);
    for (QByteArray line : FuzzSupport::bytes(data, size).split('\n')) {
        const int zero = line.indexOf('\0');
        if (zero >= 0)
            line.truncate(zero);
        const QString text = QString::fromLatin1(line).simplified();
        if (text.isEmpty() || client.handleTransitionLines(text))
            continue;
        client.handleManagementLine(text);
    }
    const QString assigned = client.assignedInternalIpAddress();
    if (!assigned.isEmpty() && !NetworkUtils::isValidIpAddress(assigned))
        __builtin_trap();
    return 0;
}
