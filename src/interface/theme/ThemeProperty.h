// One named visual value of a theme: a colour, an opacity, an image path, a size or a
// switch, with the editor sections it appears in.
#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <bitset>

class ThemeProperty
{
public:
    enum DataType
    {
        Color = 0,
        Float = 1,
        Image = 2,
        Bool = 3,
    };

    // The editor sections.
    enum Section
    {
        GeneralSection = 0,
        ButtonSection = 1,
        LabelSection = 2,
        ListViewSection = 3,
        RadioButtonSection = 4,
        SwitchSection = 5,
        TabButtonSection = 6,
        SettingsButtonSection = 7,
        VpnConnectionButtonSection = 8,
        ImageSection = 9,
        AppPropertySection = 10,
        ComboBoxSection = 11,
    };
    static constexpr int sectionCount = 12;
    using Sections = std::bitset<sectionCount>;

    ThemeProperty() = default;
    // An empty tool tip becomes the id.
    ThemeProperty(const QString &id, const QVariant &data, const QString &toolTip,
                  const Sections &sections, DataType dataType);
    // A negative section leaves the set empty; one above 11 is refused (and logged).
    ThemeProperty(const QString &id, const QVariant &data, const QString &toolTip, int section,
                  DataType dataType);

    QString toolTip() const { return m_toolTip; }
    QVariant data() const { return m_data; }
    void setData(const QVariant &data) { m_data = data; }
    Sections sectionBits() const { return m_sections; }
    QString id() const { return m_id; }
    DataType dataType() const { return m_dataType; }

    // The texts of all set section bits, in section order.
    QStringList sections() const;
    bool hasSections() const { return m_sections.any(); }
    // False for switches.
    bool isVisible() const;
    QString dataTypeString() const;

    bool operator==(const ThemeProperty &other) const;
    bool operator!=(const ThemeProperty &other) const { return !(*this == other); }

    static QString sectionText(int section);
    static QString dataTypeString(int dataType);
    // Ascending by tool tip (case-sensitive); equal tool tips keep their order.
    static QList<ThemeProperty> sort(const QList<ThemeProperty> &list);
    static int findThemePropertyIndexById(const QList<ThemeProperty> &list, const QString &id);

private:
    QString m_toolTip;
    QVariant m_data;
    Sections m_sections;
    QString m_id;
    DataType m_dataType = Color;
};

Q_DECLARE_METATYPE(ThemeProperty)
