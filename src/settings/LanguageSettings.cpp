/*
 * Builds the language list the settings window offers from a fixed table and keeps the chosen
 * language code. Each entry other than English is dropped when its translation file is not found
 * in the translation directory. The index the window shows is the code's position in this filtered
 * list, so indexes depend on which files are installed. setLanguageIndex maps an index back to a
 * code, and setLanguage emits languageChanged only when the code really changes.
 */
#include "settings/LanguageSettings.h"

#include "base/Env.h"
#include "base/Log.h"
#include "base/SysInfo.h"

#include <QFileInfo>
#include <QtDebug>

LanguageSettings::LanguageSettings(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("LanguageSettings"));
    initializeLanguagePairs();
}

// Each pair is (native name, code); the window lists them in this order, less any entry whose
// translation file is absent.
QList<LanguageSettings::LanguagePair> LanguageSettings::languageTable()
{
    return {
        {QStringLiteral("English"), QStringLiteral("en")},
        {QStringLiteral("Bahasa Indonesia"), QStringLiteral("id")},
        {QStringLiteral("Bahasa Melayu"), QStringLiteral("my")},
        {QString::fromUtf8("Espa\xc3\xb1ol"), QStringLiteral("es")},
        {QString::fromUtf8("Fran\xc3\xa7"
                           "ais"),
         QStringLiteral("fr")},
        {QStringLiteral("Filipino"), QStringLiteral("ph")},
        {QString::fromUtf8("Ti\xe1\xba\xbfng Vi\xe1\xbb\x87t"), QStringLiteral("vn")},
        {QString::fromUtf8("\xd0\xa0\xd1\x83\xd1\x81\xd1\x81\xd0\xba\xd0\xb8\xd0\xb9"),
         QStringLiteral("ru")},
        {QString::fromUtf8("\xe0\xb9\x84\xe0\xb8\x97\xe0\xb8\xa2"), QStringLiteral("th")},
        {QString::fromUtf8("\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e"), QStringLiteral("jp")},
        {QString::fromUtf8("\xe7\xae\x80\xe4\xbd\x93\xe4\xb8\xad\xe6\x96\x87"),
         QStringLiteral("cn")},
    };
}

QString LanguageSettings::translationFilePath(const QString &code)
{
    return Env::translationLocation() + QLatin1Char('/') +
           Env::translationFileNameFromLanguageName(code, true);
}

void LanguageSettings::setLanguage(const QString &language)
{
    if (m_language == language)
        return;
    m_language = language;
    emit languageChanged(m_language);
}

// Falls back to 0, which is always English, when the code is empty or not offered; for example,
// the empty m_language left by setDefaultValues gives index 0.
int LanguageSettings::languageIndex() const
{
    for (int i = 0; i < m_languagePairs.size(); ++i) {
        if (m_languagePairs.at(i).second == m_language)
            return i;
    }
    return 0;
}

// An index out of range is ignored and the language stays as it was.
void LanguageSettings::setLanguageIndex(int index)
{
    if (index < 0 || index >= m_languagePairs.size())
        return;
    setLanguage(m_languagePairs.at(index).second);
}

QStringList LanguageSettings::languageList() const
{
    QStringList names;
    names.reserve(m_languagePairs.size());
    for (const LanguagePair &pair : m_languagePairs)
        names.append(pair.first);
    return names;
}

// Takes the system's user language but clears it unless it is one of the offered codes, so an
// unsupported system language ends up empty rather than naming a code with no translation.
void LanguageSettings::setDefaultValues()
{
    m_language = SysInfo::userLanguage();
    if (m_language.isEmpty())
        return;
    for (const LanguagePair &pair : qAsConst(m_languagePairs)) {
        if (pair.second == m_language)
            return;
    }
    m_language.clear();
}

// English is appended without a file check, so the list is never empty and English stays at index
// 0.
void LanguageSettings::initializeLanguagePairs()
{
    m_languagePairs.clear();
    for (const LanguagePair &pair : languageTable())
        appendToLanguagePair(pair, pair.second != QLatin1String("en"));
}

void LanguageSettings::appendToLanguagePair(const LanguagePair &pair, bool checkFile)
{
    if (checkFile) {
        // A missing file drops the language with a warning, so the window never offers a choice
        // that cannot load.
        const QString path = translationFilePath(pair.second);
        if (!QFileInfo::exists(path)) {
            Log::warning(this) << QStringLiteral("Translation file '%1' does not exist").arg(path);
            return;
        }
    }
    m_languagePairs.append(pair);
}
