// Reversible byte cipher with a 64-bit key, used to keep values out of plain sight in the
// settings file. Byte form: version byte 3, a flags byte, then the enciphered body (one
// random byte, optional checksum or SHA-1, then the optionally compressed data). The text
// form is the Base64 encoding of the byte form.
#pragma once

#include <QByteArray>
#include <QRandomGenerator>
#include <QString>
#include <QVector>

class SimpleCrypt
{
public:
    enum CompressionMode
    {
        CompressionAuto = 0,
        CompressionAlways = 1,
        CompressionNever = 2
    };

    enum IntegrityProtectionMode
    {
        ProtectionNone = 0,
        ProtectionChecksum = 1,
        ProtectionHash = 2
    };

    enum Error
    {
        ErrorNoError = 0,
        ErrorNoKeySet = 1,
        ErrorUnknownVersion = 2,
        ErrorIntegrityFailed = 3
    };

    enum CryptoFlag
    {
        CryptoFlagNone = 0x00,
        CryptoFlagCompression = 0x01,
        CryptoFlagChecksum = 0x02,
        CryptoFlagHash = 0x04
    };

    static constexpr char version = 3;

    SimpleCrypt();
    explicit SimpleCrypt(quint64 key);

    void setKey(quint64 key);
    quint64 key() const { return m_key; }
    bool hasKey() const { return !m_keyParts.isEmpty(); }

    void setCompressionMode(CompressionMode mode) { m_compressionMode = mode; }
    CompressionMode compressionMode() const { return m_compressionMode; }
    void setIntegrityProtectionMode(IntegrityProtectionMode mode) { m_protectionMode = mode; }
    IntegrityProtectionMode integrityProtectionMode() const { return m_protectionMode; }
    Error lastError() const { return m_lastError; }

    QString encryptToString(const QString &plaintext);
    QString encryptToString(const QByteArray &plaintext);
    QByteArray encryptToByteArray(const QString &plaintext);
    QByteArray encryptToByteArray(const QByteArray &plaintext);

    QString decryptToString(const QString &cyphertext);
    QString decryptToString(const QByteArray &cypher);
    QByteArray decryptToByteArray(const QString &cyphertext);
    QByteArray decryptToByteArray(const QByteArray &cypher);

private:
    quint64 m_key = 0;
    QVector<char> m_keyParts;
    CompressionMode m_compressionMode = CompressionAuto;
    IntegrityProtectionMode m_protectionMode = ProtectionChecksum;
    Error m_lastError = ErrorNoError;
    QRandomGenerator m_random;
};
