// Damaged and hostile data files of the resolver switch, for the tests of the switch itself
// and of the dns tool: each must be refused without changing anything.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

namespace ResolverStateSamples {

inline QList<QPair<const char *, QByteArray>> damaged()
{
    return {
        {"not JSON", "nameserver 1.2.3.4\n"},
        {"empty", QByteArray()},
        {"empty object", "{}"},
        {"other version", R"({"version":2,"backend":"file","content":"","permissions":420})"},
        {"unknown method", R"({"version":1,"backend":"shell"})"},
        {"bad base64", R"({"version":1,"backend":"file","content":"!!!","permissions":420})"},
        {"bad permissions", R"({"version":1,"backend":"file","content":"","permissions":4095})"},
        {"set-uid permissions",
         R"({"version":1,"backend":"file","content":"","permissions":2541})"},
        {"empty link", R"({"version":1,"backend":"file","link":""})"},
        {"link with zero byte", "{\"version\":1,\"backend\":\"file\",\"link\":\"/x\\u0000y\"}"},
        {"bad interface", R"({"version":1,"backend":"resolved","interface":"x;reboot"})"},
        {"interface with line end", R"({"version":1,"backend":"resolved","interface":"tun0\n"})"},
        {"too large", QByteArray(1024 * 1024 + 1, ' ')},
    };
}

} // namespace ResolverStateSamples
