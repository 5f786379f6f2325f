// The check of an openvpn configuration before the service runs openvpn as root. Where the
// check also writes the copy that openvpn gets, that copy passes the check again unchanged.
#include "FuzzSupport.h"

#include "vpn-service/OpenVpnConfigCheck.h"

#include <type_traits>
#include <utility>

VARNEL_FUZZ_SET_UP

namespace {

template <typename T, typename = void> struct WritesCopy : std::false_type
{
};
template <typename T>
struct WritesCopy<T, std::void_t<decltype(T::check(std::declval<const QByteArray &>(), quint16(),
                                                   static_cast<QByteArray *>(nullptr),
                                                   static_cast<QString *>(nullptr)))>>
    : std::true_type
{
};

template <typename Check> void checkConfig(const QByteArray &config)
{
    constexpr quint16 port = 61973;
    QString error;
    if constexpr (WritesCopy<Check>::value) {
        QByteArray copy;
        if (!Check::check(config, port, &copy, &error))
            return;
        QByteArray again;
        if (!Check::check(copy, port, &again, &error) || again != copy)
            __builtin_trap();
    } else {
        Check::check(config, port, &error);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    checkConfig<OpenVpnConfigCheck>(FuzzSupport::bytes(data, size));
    return 0;
}
