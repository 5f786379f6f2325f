/*
 * Builds the parser with help and version options and adds the look options only when the build
 * supports them. classicView() and initialSetup() read the parser, so they answer only after
 * process() has run.
 */
#include "base/CommandLine.h"

#include <QCoreApplication>

CommandLine::CommandLine(bool classicSupported, bool modernSupported)
    : m_classic(QStringList{QStringLiteral("c"), QStringLiteral("classic")},
                QCoreApplication::translate("main", "Classic view.")),
      m_setup(QStringList{QStringLiteral("s"), QStringLiteral("setup")},
              QCoreApplication::translate("main", "Initial setup.")),
      m_modernSupported(modernSupported)
{
    m_parser.setApplicationDescription(QString());
    m_parser.addHelpOption();
    m_parser.addVersionOption();
    if (classicSupported && modernSupported) {
        m_parser.addOption(m_classic);
        m_classicOption = true;
    }
    if (modernSupported) {
        m_parser.addOption(m_setup);
        m_setupOption = true;
    }
}

bool CommandLine::classicView() const
{
    if (m_classicOption)
        return m_parser.isSet(m_classic);
    // Without a --classic option the look follows the build: classic only when the modern look is
    // unsupported.
    return !m_modernSupported;
}

bool CommandLine::initialSetup() const
{
    return m_setupOption ? m_parser.isSet(m_setup) : false;
}
