/*
 * Accepts exactly "disable all" or "enable all ADDRESS LAST". All fields are reset first, so a
 * rejected line leaves Invalid, a null address and local access off.
 */
#include "common/KillSwitchCommandLine.h"

#include "common/NumericAddress.h"

bool KillSwitchCommandLine::parse(const QStringList &arguments, QString *error)
{
    m_command = Command::Invalid;
    m_server = QHostAddress();
    m_allowLocal = false;
    if (arguments.size() == 2 && arguments.at(0) == QLatin1String("disable") &&
        arguments.at(1) == QLatin1String("all")) {
        m_command = Command::Disable;
        return true;
    }
    if (arguments.size() != 4 || arguments.at(0) != QLatin1String("enable") ||
        arguments.at(1) != QLatin1String("all")) {
        *error = QStringLiteral("unknown command line");
        return false;
    }
    QHostAddress server;
    if (!NumericAddress::parseHost(arguments.at(2), &server)) {
        *error = QStringLiteral("invalid VPN server address");
        return false;
    }
    if (!arguments.at(3).isEmpty() && arguments.at(3) != QLatin1String("local")) {
        *error = QStringLiteral("the last argument must be \"local\" or empty");
        return false;
    }
    // Fields are assigned only after every check has passed, so a failure never leaves a partly
    // filled result.
    m_command = Command::Enable;
    m_server = server;
    m_allowLocal = !arguments.at(3).isEmpty();
    return true;
}
