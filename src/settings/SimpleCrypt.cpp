/*
 * Enciphers and deciphers byte strings with a 64-bit key, optionally compressing them and guarding
 * them with a 16-bit checksum or a SHA-1 hash. A cyphertext is a version byte and a flags byte,
 * then a body. The body holds one random byte, the integrity bytes and the data, all chained with
 * the key. The string forms wrap this in UTF-8 and Base64. Deciphering reads the flags from the
 * cyphertext itself, so it follows whatever modes were used to encipher.
 */
#include "settings/SimpleCrypt.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QtDebug>

namespace {
constexpr int hashSize = 20; // SHA-1
constexpr int checksumSize = 2;

// Stops at the first NUL byte or at the end of the array, whichever comes first, so an empty or
// failed result gives an empty string.
QString utf8UpToNul(const QByteArray &bytes)
{
    return QString::fromUtf8(
        bytes.constData(),
        static_cast<int>(qstrnlen(bytes.constData(), static_cast<uint>(bytes.size()))));
}
} // namespace

// Seeds m_random from the low 16 bits of the current time; the random byte it gives only varies
// the cyphertext, and deciphering throws it away.
SimpleCrypt::SimpleCrypt()
    : m_random(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch() & 0xFFFF))
{
}

SimpleCrypt::SimpleCrypt(quint64 key) : SimpleCrypt()
{
    setKey(key);
}

// Splits the key into eight bytes, least significant first; for key 0x0102 the parts are 0x02,
// then 0x01, then six zeros.
void SimpleCrypt::setKey(quint64 key)
{
    m_key = key;
    m_keyParts.clear();
    m_keyParts.reserve(8);
    for (int i = 0; i < 8; ++i)
        m_keyParts.append(static_cast<char>((key >> (8 * i)) & 0xFF));
}

QString SimpleCrypt::encryptToString(const QString &plaintext)
{
    return encryptToString(plaintext.toUtf8());
}

// Base64 text is plain Latin-1, which is why decryptToByteArray(QString) can read it back with
// toLatin1().
QString SimpleCrypt::encryptToString(const QByteArray &plaintext)
{
    return QString::fromLatin1(encryptToByteArray(plaintext).toBase64());
}

QByteArray SimpleCrypt::encryptToByteArray(const QString &plaintext)
{
    return encryptToByteArray(plaintext.toUtf8());
}

QByteArray SimpleCrypt::encryptToByteArray(const QByteArray &plaintext)
{
    // With no key set nothing is enciphered; the caller gets an empty array, and m_lastError
    // becomes ErrorNoKeySet.
    if (m_keyParts.isEmpty()) {
        qWarning().noquote() << "No key set.";
        m_lastError = ErrorNoKeySet;
        return QByteArray();
    }

    QByteArray data = plaintext;
    char flags = CryptoFlagNone;
    // In auto mode the compressed form is kept, and the compression flag set, only when it is
    // strictly shorter, so deciphering knows whether to uncompress.
    if (m_compressionMode == CompressionAlways) {
        data = qCompress(data, 9);
        flags |= CryptoFlagCompression;
    } else if (m_compressionMode == CompressionAuto) {
        const QByteArray compressed = qCompress(data, 9);
        if (compressed.size() < data.size()) {
            data = compressed;
            flags |= CryptoFlagCompression;
        }
    }

    QByteArray integrity;
    // QDataStream writes the quint16 checksum as two big-endian bytes, which matches the
    // checksumSize that deciphering reads back.
    if (m_protectionMode == ProtectionChecksum) {
        flags |= CryptoFlagChecksum;
        QDataStream stream(&integrity, QIODevice::WriteOnly);
        stream << qChecksum(data.constData(), static_cast<uint>(data.size()));
    } else if (m_protectionMode == ProtectionHash) {
        flags |= CryptoFlagHash;
        integrity = QCryptographicHash::hash(data, QCryptographicHash::Sha1);
    }

    // The integrity bytes cover the data after any compression, and the random byte goes in front
    // of both.
    QByteArray body;
    body.reserve(1 + integrity.size() + data.size());
    body.append(static_cast<char>(m_random.generate() & 0xFF));
    body.append(integrity);
    body.append(data);

    // Each output byte is the plain byte XOR the key part at its position mod 8 XOR the previous
    // output byte; for example, body byte 9 uses key part 1 and output byte 8.
    char last = 0;
    for (int i = 0; i < body.size(); ++i) {
        body[i] = static_cast<char>(body.at(i) ^ m_keyParts.at(i % 8) ^ last);
        last = body.at(i);
    }

    QByteArray result;
    result.reserve(2 + body.size());
    // The version and flags bytes are left unenciphered, because deciphering needs them before it
    // can undo the chain.
    result.append(version);
    result.append(flags);
    result.append(body);
    m_lastError = ErrorNoError;
    return result;
}

QString SimpleCrypt::decryptToString(const QString &cyphertext)
{
    return utf8UpToNul(decryptToByteArray(cyphertext));
}

QString SimpleCrypt::decryptToString(const QByteArray &cypher)
{
    return utf8UpToNul(decryptToByteArray(cypher));
}

QByteArray SimpleCrypt::decryptToByteArray(const QString &cyphertext)
{
    return decryptToByteArray(QByteArray::fromBase64(cyphertext.toLatin1()));
}

QByteArray SimpleCrypt::decryptToByteArray(const QByteArray &cypher)
{
    if (m_keyParts.isEmpty()) {
        qWarning().noquote() << "No key set.";
        m_lastError = ErrorNoKeySet;
        return QByteArray();
    }
    // Fewer than three bytes cannot hold the version, the flags and the random byte, so an empty
    // array is returned.
    if (cypher.size() < 3)
        return QByteArray();
    if (cypher.at(0) != version) {
        qWarning().noquote() << "Invalid version or not a cyphertext.";
        m_lastError = ErrorUnknownVersion;
        return QByteArray();
    }

    const char flags = cypher.at(1);
    QByteArray body = cypher.mid(2);
    char last = 0;
    // Undoes the chain with the previous cyphertext byte, which is why current is saved before
    // body[i] is overwritten.
    for (int i = 0; i < body.size(); ++i) {
        const char current = body.at(i);
        body[i] = static_cast<char>(current ^ last ^ m_keyParts.at(i % 8));
        last = current;
    }
    body.remove(0, 1); // the random byte

    // The checksum is checked first when both flags are set. A body shorter than its integrity
    // field fails instead of being read past its end.
    if (flags & CryptoFlagChecksum) {
        if (body.size() < checksumSize) {
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
        quint16 stored = 0;
        QDataStream stream(body.left(checksumSize));
        stream >> stored;
        body.remove(0, checksumSize);
        if (stored != qChecksum(body.constData(), static_cast<uint>(body.size()))) {
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
    } else if (flags & CryptoFlagHash) {
        if (body.size() < hashSize) {
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
        const QByteArray stored = body.left(hashSize);
        body.remove(0, hashSize);
        // A mismatch, as from a wrong key or altered bytes, returns an empty array and sets
        // m_lastError to ErrorIntegrityFailed.
        if (stored != QCryptographicHash::hash(body, QCryptographicHash::Sha1)) {
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
    }

    // Uncompressing comes after the integrity check, because the integrity bytes were computed
    // over the compressed data.
    if (flags & CryptoFlagCompression)
        body = qUncompress(body);

    m_lastError = ErrorNoError;
    return body;
}
