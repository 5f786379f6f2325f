// The cipher's byte and text forms against fixed vectors built independently of the code:
// key 0x0123456789ABCDEF, body c[i] = b[i] ^ k[i % 8] ^ c[i - 1].
#include "settings/SimpleCrypt.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QtTest>

namespace {
constexpr quint64 testKey = Q_UINT64_C(0x0123456789ABCDEF);

// Builds from an explicit size so that vectors holding zero bytes keep their full length, which a
// plain QByteArray(const char *) would cut at the first zero.
QByteArray bytes(const char *data, int size)
{
    return QByteArray(data, size);
}

// Independent deciphering of a body, for checking what the cipher produced.
QByteArray decipherBody(const QByteArray &cypher, quint64 key)
{
    // The first two bytes (version and flags) are read in the clear by the tests, so deciphering
    // starts at the third byte with a previous cipher byte of 0.
    QByteArray body = cypher.mid(2);
    char last = 0;
    for (int i = 0; i < body.size(); ++i) {
        const char current = body.at(i);
        // Inverts c[i] = b[i] ^ k[i % 8] ^ c[i - 1], taking key bytes from the low end of the key:
        // for testKey, i = 0 uses 0xEF and i = 9 uses 0xCD.
        body[i] =
            static_cast<char>(current ^ last ^ static_cast<char>((key >> (8 * (i % 8))) & 0xFF));
        // The chain runs on cipher bytes, so the byte read before overwriting is kept, not the
        // deciphered one.
        last = current;
    }
    return body;
}
} // namespace

class TestSimpleCrypt : public QObject
{
    Q_OBJECT

private slots:
    void decryptsFixedVectors_data()
    {
        QTest::addColumn<QByteArray>("cypher");
        QTest::addColumn<QByteArray>("plain");
        // Each row's second byte is its flags: 0x02 checksum, 0x04 hash, 0x03 compression plus
        // checksum, 0x00 neither; all start with version 3.
        QTest::newRow("checksum") << bytes("\x03\x02\xb5\x4c\x5a\xbb\xb9\x90\xdf\xb1", 10)
                                  << QByteArray("hello");
        QTest::newRow("hash") << bytes("\x03\x04\x4a\x2d\x72\x3d\x47\xde\x38\xd1\x9c\x8b\x9e\xc9"
                                       "\xa1\xdf\xb4\x99\xaf\xcc\xce\x04\x2e\x03\x45\x28\xab\x09",
                                       28)
                              << QByteArray("hello");
        QTest::newRow("compressed+checksum")
            << bytes("\x03\x03\xef\x8f\xf1\x78\x1f\x5a\x1d\x64\x51\xd7\x30\x1d\x47\x02\x21\x5a\xf2"
                     "\x1a\x54",
                     21)
            << QByteArray(100, 'a');
        QTest::newRow("no integrity")
            << bytes("\x03\x00\x10\xb5\x7b\x9e\x95\xbf", 8) << QByteArray("hello");
    }

    void decryptsFixedVectors()
    {
        QFETCH(QByteArray, cypher);
        QFETCH(QByteArray, plain);
        SimpleCrypt crypt(testKey);
        // A successful decryption must leave lastError at ErrorNoError.
        QCOMPARE(crypt.decryptToByteArray(cypher), plain);
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorNoError);
        // The text form is the Base64 of the byte form.
        QCOMPARE(crypt.decryptToString(QString::fromLatin1(cypher.toBase64())),
                 QString::fromUtf8(plain));
    }

    void textFormIsStandardBase64()
    {
        SimpleCrypt crypt(testKey);
        // A fixed string with '=' padding must decode, so the text form uses the standard Base64
        // alphabet with padding.
        QCOMPARE(crypt.decryptToString(QStringLiteral("AwK1TFq7uZDfsQ==")),
                 QStringLiteral("hello"));
    }

    void encryptProducesDocumentedLayout_data()
    {
        QTest::addColumn<int>("compression");
        QTest::addColumn<int>("protection");
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<int>("flags");
        // CompressionAuto leaves the four bytes of "user" uncompressed but compresses 200 repeated
        // bytes, so the same mode yields flags 0x02 and 0x03.
        QTest::newRow("auto short")
            << int(SimpleCrypt::CompressionAuto) << int(SimpleCrypt::ProtectionChecksum)
            << QByteArray("user") << 0x02;
        QTest::newRow("auto long")
            << int(SimpleCrypt::CompressionAuto) << int(SimpleCrypt::ProtectionChecksum)
            << QByteArray(200, 'x') << 0x03;
        // CompressionAlways compresses even two bytes, although the qCompress output is longer
        // than the input.
        QTest::newRow("always") << int(SimpleCrypt::CompressionAlways)
                                << int(SimpleCrypt::ProtectionNone) << QByteArray("ab") << 0x01;
        QTest::newRow("never hash")
            << int(SimpleCrypt::CompressionNever) << int(SimpleCrypt::ProtectionHash)
            << QByteArray(200, 'x') << 0x04;
    }

    void encryptProducesDocumentedLayout()
    {
        QFETCH(int, compression);
        QFETCH(int, protection);
        QFETCH(QByteArray, plain);
        QFETCH(int, flags);
        SimpleCrypt crypt(testKey);
        crypt.setCompressionMode(SimpleCrypt::CompressionMode(compression));
        crypt.setIntegrityProtectionMode(SimpleCrypt::IntegrityProtectionMode(protection));
        const QByteArray cypher = crypt.encryptToByteArray(plain);
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorNoError);
        // Version and flags stay in the clear as the first two bytes.
        QCOMPARE(int(cypher.at(0)), 3);
        QCOMPARE(int(cypher.at(1)), flags);

        // After deciphering, the body holds one random byte, then the integrity bytes, then the
        // data.
        QByteArray body = decipherBody(cypher, testKey).mid(1); // drop the random byte
        QByteArray data;
        // Checksum: two bytes of qChecksum over the data, written by QDataStream in its default
        // big-endian order.
        if (flags & 0x02) {
            data = body.mid(2);
            QByteArray checksum;
            QDataStream(&checksum, QIODevice::WriteOnly)
                << qChecksum(data.constData(), uint(data.size()));
            QCOMPARE(body.left(2), checksum);
        } else if (flags & 0x04) {
            data = body.mid(20);
            QCOMPARE(body.left(20), QCryptographicHash::hash(data, QCryptographicHash::Sha1));
        } else {
            data = body;
        }
        if (flags & 0x01) {
            // Compressed data must equal qCompress at level 9 byte for byte, not merely decompress
            // back.
            QCOMPARE(data, qCompress(plain, 9));
            QCOMPARE(qUncompress(data), plain);
        } else {
            QCOMPARE(data, plain);
        }
        QCOMPARE(crypt.decryptToByteArray(cypher), plain);
    }

    void roundTripsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("ascii") << QStringLiteral("john.doe@example.com");
        QTest::newRow("utf8") << QStringLiteral("пароль ñ 密码 ✓");
        QTest::newRow("long") << QString(500, QLatin1Char('p'));
    }

    void roundTripsText()
    {
        QFETCH(QString, text);
        SimpleCrypt crypt(testKey);
        const QString cypher = crypt.encryptToString(text);
        // Even the empty string gives non-empty Base64, since the header and random byte are
        // always there.
        QVERIFY(!cypher.isEmpty());
        QVERIFY(!QByteArray::fromBase64(cypher.toLatin1()).isEmpty());
        QCOMPARE(crypt.decryptToString(cypher), text);
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorNoError);
    }

    void textStopsAtNul()
    {
        SimpleCrypt crypt(testKey);
        const QByteArray cypher = crypt.encryptToByteArray(QByteArray("abc\0def", 7));
        QCOMPARE(crypt.decryptToByteArray(cypher), QByteArray("abc\0def", 7));
        // The byte form keeps the embedded zero byte, while the text form ends the string at it.
        QCOMPARE(crypt.decryptToString(cypher), QStringLiteral("abc"));
    }

    void rejectsHostileInput_data()
    {
        QTest::addColumn<QByteArray>("cypher");
        QTest::addColumn<int>("error");
        // The same ten-byte checksum vector as in decryptsFixedVectors; each row below spoils it
        // one way.
        const QByteArray good = bytes("\x03\x02\xb5\x4c\x5a\xbb\xb9\x90\xdf\xb1", 10);
        QByteArray damaged = good;
        // Flipping one bit of an enciphered body byte changes the deciphered data, so the checksum
        // no longer matches.
        damaged[7] = char(damaged.at(7) ^ 0x10);
        QByteArray wrongFlags = good;
        wrongFlags[1] = 0x04; // claims a hash, body too short for one
        QTest::newRow("wrong version") << bytes("\x02\x02\xb5\x4c\x5a\xbb\xb9\x90\xdf\xb1", 10)
                                       << int(SimpleCrypt::ErrorUnknownVersion);
        QTest::newRow("not cyphertext")
            << QByteArray("plain password") << int(SimpleCrypt::ErrorUnknownVersion);
        QTest::newRow("damaged body") << damaged << int(SimpleCrypt::ErrorIntegrityFailed);
        // Four bytes leave only the random byte and one more, too few for two checksum bytes plus
        // data.
        QTest::newRow("truncated body") << good.left(4) << int(SimpleCrypt::ErrorIntegrityFailed);
        // Ten bytes minus two header bytes and the random byte leave seven, fewer than the 20 a
        // hash needs.
        QTest::newRow("hash too short") << wrongFlags << int(SimpleCrypt::ErrorIntegrityFailed);
    }

    void rejectsHostileInput()
    {
        QFETCH(QByteArray, cypher);
        QFETCH(int, error);
        SimpleCrypt crypt(testKey);
        QVERIFY(crypt.decryptToByteArray(cypher).isEmpty());
        QCOMPARE(int(crypt.lastError()), error);
        // The text path must report the same error as the byte path for the same input.
        QVERIFY(crypt.decryptToString(QString::fromLatin1(cypher.toBase64())).isEmpty());
        QCOMPARE(int(crypt.lastError()), error);
    }

    void wrongVersionInTextForm()
    {
        SimpleCrypt crypt(testKey);
        // A leading byte 0x07 is not version 3.
        QVERIFY(crypt.decryptToString(QString::fromLatin1(QByteArray("\x07zzzz").toBase64()))
                    .isEmpty());
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorUnknownVersion);
        // Text that is not Base64 at all reads as empty too.
        QVERIFY(crypt.decryptToString(QStringLiteral("!!! not base64 ###")).isEmpty());
    }

    void shortInputKeepsLastError()
    {
        SimpleCrypt crypt(testKey);
        crypt.decryptToByteArray(QByteArray("\x02xyz"));
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorUnknownVersion);
        // Two bytes with no body return empty, yet the error from the previous call remains: input
        // that short does not set lastError.
        QVERIFY(crypt.decryptToByteArray(QByteArray("\x03\x02")).isEmpty());
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorUnknownVersion);
    }

    void wrongKeyDoesNotDecipher()
    {
        SimpleCrypt writer(testKey);
        SimpleCrypt reader(testKey + 1);
        // testKey + 1 changes only the lowest key byte (0xEF to 0xF0, no carry), so body positions
        // 0, 8, 16 and so on decipher wrongly and the integrity check fails.
        QVERIFY(reader.decryptToString(writer.encryptToString(QStringLiteral("secret"))).isEmpty());
        QCOMPARE(reader.lastError(), SimpleCrypt::ErrorIntegrityFailed);
    }

    void noKeySet()
    {
        SimpleCrypt crypt;
        QVERIFY(!crypt.hasKey());
        // Without a key, both directions return empty and set ErrorNoKeySet.
        QVERIFY(crypt.encryptToByteArray(QByteArray("x")).isEmpty());
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorNoKeySet);
        QVERIFY(crypt.decryptToString(QStringLiteral("AwK1TFq7uZDfsQ==")).isEmpty());
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorNoKeySet);
        // Setting the key later on the same object is enough for it to decrypt.
        crypt.setKey(testKey);
        QCOMPARE(crypt.decryptToString(QStringLiteral("AwK1TFq7uZDfsQ==")),
                 QStringLiteral("hello"));
    }

    void keyPartsLeastSignificantFirst()
    {
        // Only the first key byte (least significant) touches a one-byte body.
        SimpleCrypt crypt(Q_UINT64_C(0xFF000000000000AB));
        // With both turned off, the cypher is version, flags, one random byte and the enciphered
        // 'Z', hence the size of 4.
        crypt.setCompressionMode(SimpleCrypt::CompressionNever);
        crypt.setIntegrityProtectionMode(SimpleCrypt::ProtectionNone);
        const QByteArray cypher = crypt.encryptToByteArray(QByteArray("Z"));
        QCOMPARE(cypher.size(), 4);
        // c1 = b1 ^ k1 ^ c0, with k1 = 0x00.
        QCOMPARE(char(cypher.at(3) ^ cypher.at(2)), 'Z');
    }
};

QTEST_GUILESS_MAIN(TestSimpleCrypt)
#include "tst_SimpleCrypt.moc"
