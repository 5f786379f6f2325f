#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>

// The program's command line. The look options exist only when the build offers them:
// "--classic" when both looks are supported, "--setup" when the modern look is.
class CommandLine
{
public:
    CommandLine(bool classicSupported, bool modernSupported);

    QCommandLineParser &parser() { return m_parser; }
    bool hasClassicOption() const { return m_classicOption; }
    bool hasSetupOption() const { return m_setupOption; }

    // Whether the classic look runs, after the parser has processed the arguments.
    bool classicView() const;
    // Whether initial setup was asked for, after the parser has processed the arguments.
    bool initialSetup() const;

private:
    QCommandLineParser m_parser;
    QCommandLineOption m_classic;
    QCommandLineOption m_setup;
    bool m_classicOption = false;
    bool m_setupOption = false;
    bool m_modernSupported = false;
};
