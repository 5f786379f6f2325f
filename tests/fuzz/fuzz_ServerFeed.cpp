// The XML server feed, as the API hands it over: text up to the first NUL byte.
#include "FuzzSupport.h"

#include "servers/Server.h"

VARNEL_FUZZ_SET_UP

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body = FuzzSupport::bytes(data, size);
    const int nul = body.indexOf('\0');
    const Servers servers = Server::fromXmlData(QString::fromUtf8(nul < 0 ? body : body.left(nul)));
    // What the lists and the favourites do with a fresh feed.
    Server::allCountryCodes(servers);
    Server::allCountryNames(servers);
    Servers copy = servers;
    Server::updateServerListFromFavorites(copy, Server::serverList(servers));
    for (const Server &server : servers) {
        if (!server.isValid())
            __builtin_trap();
        server.shortInfo();
        server.containsSearchPhrase(QStringLiteral("a"));
    }
    return 0;
}
