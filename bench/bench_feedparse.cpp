// Feed parsing: Server::fromXmlData on generated feeds of 10,000 and 50,000 servers against
// a bare QXmlStreamReader pass over the same text. Runs pairs in alternating order and
// prints the median and spread of the per-pair ratio.
//
//   bench_feedparse [PAIRS] [SERVER_COUNT...]     (default 30 pairs; 10000 and 50000 servers)
#include "servers/Server.h"

#include "BenchSupport.h"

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

// This is the baseline pass: it reads every token without building anything and counts start
// elements. For a generated feed that is the server count plus one, for the root element.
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

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qSetMessagePattern("%{message}");
    // A pair count given on the command line is raised to at least 3, so "1" or a non-number
    // (toInt gives 0) both run 3 pairs.
    const int pairs = argc > 1 ? qMax(3, QByteArray(argv[1]).toInt()) : 30;
    QList<int> counts;
    // Every further argument is a server count; a non-numeric one becomes 0.
    for (int i = 2; i < argc; ++i)
        counts.append(QByteArray(argv[i]).toInt());
    if (counts.isEmpty())
        counts = {10000, 50000};

    bool ok = true;
    for (const int count : qAsConst(counts)) {
        // The feed is generated once per count, outside the timed code.
        const QString feed = generateFeed(count);
        std::vector<double> bare, parser, ratios;
        int parsed = 0;
        qint64 elements = 0;
        for (int pair = 0; pair < pairs; ++pair) {
            double bareMs = 0, parserMs = 0;
            QElapsedTimer timer;
            // Alternating order: the parser first in odd pairs.
            for (int side = 0; side < 2; ++side) {
                // Pair 0 runs the bare pass at side 0 and the parser at side 1; pair 1 reverses
                // that. Order effects therefore fall on both sides equally.
                const bool parserNow = (side == 0) == (pair % 2 == 1);
                timer.start();
                if (parserNow) {
                    // parserMs is read inside this block, before the Servers list is destroyed, so
                    // destruction is not timed.
                    const Servers servers = Server::fromXmlData(feed);
                    parserMs = timer.nsecsElapsed() / 1e6;
                    parsed = servers.size();
                } else {
                    elements = bareReaderPass(feed);
                    bareMs = timer.nsecsElapsed() / 1e6;
                }
            }
            bare.push_back(bareMs);
            parser.push_back(parserMs);
            // The ratio is taken within each pair, so slow stretches of the machine touch both
            // sides of the same ratio.
            ratios.push_back(parserMs / bareMs);
        }
        // Sorted here for the quartile and range indexing below; median() sorts its own copy.
        std::sort(ratios.begin(), ratios.end());
        std::printf("feed: %d servers, %lld bytes, %lld elements; %d parsed; %d pairs\n", count,
                    static_cast<long long>(feed.size() * 2), static_cast<long long>(elements),
                    parsed, pairs);
        std::printf("  bare QXmlStreamReader pass: median %.2f ms\n", BenchSupport::median(bare));
        std::printf("  Server::fromXmlData:        median %.2f ms\n", BenchSupport::median(parser));
        std::printf("  per-pair ratio: median %.2fx, quartiles %.2f-%.2f, range %.2f-%.2f "
                    "(goal: at most 2x)\n",
                    BenchSupport::median(ratios), ratios[ratios.size() / 4],
                    ratios[ratios.size() * 3 / 4], ratios.front(), ratios.back());
        // The exit status depends only on whether every count was parsed in full, not on the
        // timings.
        ok = ok && parsed == count;
    }
    return ok ? 0 : 1;
}
