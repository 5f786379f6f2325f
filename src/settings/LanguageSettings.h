// The interface language and the languages the settings window offers (English always,
// every other language only when its translation file is installed).
#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QStringList>

class LanguageSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(QStringList languageList READ languageList CONSTANT)
    Q_PROPERTY(
        int languageIndex READ languageIndex WRITE setLanguageIndex NOTIFY languageIndexChanged)

public:
    // (native name, code)
    using LanguagePair = QPair<QString, QString>;

    explicit LanguageSettings(QObject *parent = nullptr);

    QString language() const { return m_language; }
    void setLanguage(const QString &language);
    int languageIndex() const;
    void setLanguageIndex(int index);
    QStringList languageList() const;
    void setDefaultValues();

    void initializeLanguagePairs();
    void appendToLanguagePair(const LanguagePair &pair, bool checkFile);

    // The full language table, in the order the settings window lists it.
    static QList<LanguagePair> languageTable();
    static QString translationFilePath(const QString &code);

signals:
    void languageChanged(QString language);
    void languageIndexChanged(int languageIndex);

private:
    QString m_language;
    QList<LanguagePair> m_languagePairs;
};
