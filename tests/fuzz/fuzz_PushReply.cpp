// The options of an OpenVPN PUSH_REPLY control message.
#include "FuzzSupport.h"

#include "base/NetworkUtils.h"
#include "vpn/OpenVpnPushReplyMessage.h"

VARNEL_FUZZ_SET_UP

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const OpenVpnPushReplyMessage message(QString::fromUtf8(FuzzSupport::bytes(data, size)));
    message.dataByKey(QStringLiteral("route"));
    QString ipv4;
    QString ipv6;
    const bool both = message.dnsServerAddresses(ipv4, ipv6);
    // Only real addresses may reach the resolver configuration.
    if ((!ipv4.isEmpty() && !NetworkUtils::isValidIPv4Address(ipv4)) ||
        (!ipv6.isEmpty() && !NetworkUtils::isValidIPv6Address(ipv6)) ||
        both != (!ipv4.isEmpty() && !ipv6.isEmpty()))
        __builtin_trap();
    return 0;
}
