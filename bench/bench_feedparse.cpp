// Feed parsing: Server::fromXmlData on a generated 10,000-server feed against a bare
// QXmlStreamReader pass over the same text. Prints both times and their ratio.
#include "servers/Server.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdio>

namespace {
QString generateFeed(int count)
{
    const QStringList countries = {"DE", "NL", "US", "us", "GB", "FR", "JP", "SE", "CH", "CA",
                                   "AU", "IT", "ES", "PL", "SG", "BR", "NO", "FI", "AT", "BE"};
    QString text;
    QTextStream out(&text);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<serverinfo>\n";
    for (int i = 0; i < count; ++i) {
        const QString country = countries.at(i % countries.size());
        out << "  <server visible=\"1\" status=\"1\" cpu=\"" << (i % 100)
            << ".25\" capacity=\"100\""
            << " ip=\"10." << (i >> 16) << '.' << ((i >> 8) & 0xff) << '.' << (i & 0xff) << "\""
            << " name=\"srv" << i << '.' << country.toLower() << ".example\""
            << " city=\"" << country << " City" << (i % 37) << "\" country=\"" << country
            << "\"/>\n";
    }
    out << "</serverinfo>\n";
    return text;
}

qint64 bareReaderPass(const QString &text)
{
    QXmlStreamReader reader(text);
    qint64 elements = 0;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            ++elements;
    }
    return elements;
}

// The fastest round: the one least disturbed by other work on the machine.
double fastest(const QList<double> &values)
{
    return *std::min_element(values.begin(), values.end());
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int count = 10000;
    const int rounds = 15;
    const QString feed = generateFeed(count);
    qSetMessagePattern("%{message}");

    QList<double> bare;
    QList<double> parser;
    int parsed = 0;
    qint64 elements = 0;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        elements = bareReaderPass(feed);
        bare.append(timer.nsecsElapsed() / 1e6);
        timer.restart();
        const Servers servers = Server::fromXmlData(feed);
        parser.append(timer.nsecsElapsed() / 1e6);
        parsed = servers.size();
    }
    const double bareMs = fastest(bare);
    const double parserMs = fastest(parser);
    std::printf("feed: %d servers, %lld bytes, %lld elements; %d parsed\n", count,
                static_cast<long long>(feed.size() * 2), static_cast<long long>(elements), parsed);
    std::printf("bare QXmlStreamReader pass: %.2f ms (fastest of %d)\n", bareMs, rounds);
    std::printf("Server::fromXmlData:        %.2f ms (fastest of %d)\n", parserMs, rounds);
    std::printf("ratio: %.2fx (target: at most 2x)\n", parserMs / bareMs);
    return parsed == count ? 0 : 1;
}
