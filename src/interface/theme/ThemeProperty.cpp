/*
 * Holds one theme value with its id, tool tip, data type and a bitset of editor sections. It also
 * provides the helpers the list models use: section and type names as text, a stable sort by tool
 * tip and a lookup of a row by id. The bitset index matches both the Section enum and the order of
 * the texts in sectionText.
 */
#include "interface/theme/ThemeProperty.h"

#include "base/Log.h"

#include <QtDebug>
#include <algorithm>

ThemeProperty::ThemeProperty(const QString &id, const QVariant &data, const QString &toolTip,
                             const Sections &sections, DataType dataType)
    : m_toolTip(toolTip.isEmpty() ? id : toolTip), m_data(data), m_sections(sections), m_id(id),
      m_dataType(dataType)
{
}

ThemeProperty::ThemeProperty(const QString &id, const QVariant &data, const QString &toolTip,
                             int section, DataType dataType)
    : ThemeProperty(id, data, toolTip, Sections(), dataType)
{
    // Example: section 12 equals sectionCount and is only logged, section 3 sets the ListView bit,
    // and -1 leaves no bit set.
    if (section >= sectionCount)
        Log::warning("ThemeProperty")
            << QString("Section %1 of '%2' is out of range").arg(section).arg(id);
    else if (section >= 0)
        m_sections.set(size_t(section));
}

QStringList ThemeProperty::sections() const
{
    QStringList result;
    for (int i = 0; i < sectionCount; ++i) {
        if (m_sections.test(size_t(i)))
            result.append(sectionText(i));
    }
    return result;
}

bool ThemeProperty::isVisible() const
{
    // Judged by the stored value's type, not by m_dataType, so a property declared Bool but
    // holding text counts as visible.
    return m_data.type() != QVariant::Bool;
}

QString ThemeProperty::dataTypeString() const
{
    return dataTypeString(m_dataType);
}

bool ThemeProperty::operator==(const ThemeProperty &other) const
{
    return m_toolTip == other.m_toolTip && m_data == other.m_data &&
           m_sections == other.m_sections && m_id == other.m_id && m_dataType == other.m_dataType;
}

QString ThemeProperty::sectionText(int section)
{
    static const QStringList texts = {"General",   "Button",         "Label",
                                      "ListView",  "RadioButton",    "Switch",
                                      "TabButton", "SettingsButton", "VpnConnectionButton",
                                      "Image",     "App property",   "ComboBox"};
    // QStringList::value gives an empty string for an index outside 0..11.
    return texts.value(section);
}

QString ThemeProperty::dataTypeString(int dataType)
{
    switch (dataType) {
    case Color:
        return QStringLiteral("Color");
    case Float:
        return QStringLiteral("Float");
    case Image:
        return QStringLiteral("Image");
    case Bool:
        return QStringLiteral("Bool");
    default:
        // Any number outside the enum yields an empty string.
        return QString();
    }
}

QList<ThemeProperty> ThemeProperty::sort(const QList<ThemeProperty> &list)
{
    QList<ThemeProperty> result = list;
    // Only the copy is sorted; the argument is left as it was. QString order is used, so "Zoom"
    // sorts before "alpha".
    std::stable_sort(
        result.begin(), result.end(),
        [](const ThemeProperty &a, const ThemeProperty &b) { return a.m_toolTip < b.m_toolTip; });
    return result;
}

int ThemeProperty::findThemePropertyIndexById(const QList<ThemeProperty> &list, const QString &id)
{
    // A linear scan that returns the first match, or -1 when no entry has the id; callers test for
    // that.
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).m_id == id)
            return i;
    }
    return -1;
}
