// The theme editor's models driven as the editor drives them, with a model checker on
// each: filling from the theme, live edits (the accent colour and its followers), reloads
// that keep the rows, and the painted dashed circle.
#include "LogCapture.h"
#include "interface/theme/DashCircle.h"
#include "interface/theme/ModernTheme.h"
#include "interface/theme/SimpleListModel.h"
#include "interface/theme/ThemeListModel.h"
#include "interface/theme/ThemeSectionListModel.h"
#include "interface/theme/ThemeViewModels.h"
#include "settings/GeneralSettings.h"
#include "settings/ModernUiSettings.h"

#include <QAbstractItemModelTester>
#include <QImage>
#include <QPainter>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {
using Tester = QAbstractItemModelTester;

// Reports each consistency violation the checker finds as a failure of the running test function.
// The caller keeps the returned tester alive for as long as the checks should run.
std::unique_ptr<Tester> check(QAbstractItemModel *model)
{
    return std::make_unique<Tester>(model, Tester::FailureReportingMode::QtTest);
}

// Looks the id up in the list the model exposes. The result is a model row only because the rows
// follow the order of properties().
int rowOf(const ThemeListModel &model, const QString &id)
{
    return ThemeProperty::findThemePropertyIndexById(model.properties(), id);
}
} // namespace

// init gives each test function a fresh theme and fresh models, wired to the theme as the editor
// wires them. A checker watches every model for the whole function.
class TestThemeViewModels : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void fillFromTheme();
    void accentColorAndFollowers();
    void unchangedOrUnknownEdit();
    void sectionFilter();
    void reloadKeepsRows();
    void listUpdates_data();
    void listUpdates();
    void removeRowsAndIsEmpty();
    void contextProperties();
    void dashCircle();

private:
    void setUpModels();

    // Parent handed to initialize. It lives as long as the test object, across all test functions.
    QObject m_parent;
    std::unique_ptr<ThemeViewModels> m_models;
    std::unique_ptr<ModernTheme> m_theme;
    // Checkers of the current function's three models, rebuilt in init.
    std::vector<std::unique_ptr<Tester>> m_testers;
};

void TestThemeViewModels::init()
{
    // Each function starts in light mode. Colours read back from the theme, such as the selection
    // colour, then come from the first half of each light/dark pair.
    GeneralSettings::instance()->modernUiSettings()->setDarkMode(false);
    // The previous checkers go before the models they watch are replaced below.
    m_testers.clear();
    m_theme = std::make_unique<ModernTheme>();
    m_models = std::make_unique<ThemeViewModels>();
    m_models->initialize(&m_parent);
    // The checkers are attached before setTheme, so the filling from the theme happens under their
    // watch too.
    m_testers.push_back(check(m_models->themeListModel()));
    m_testers.push_back(check(m_models->themeSectionListModel()));
    m_testers.push_back(check(m_models->simpleListModel()));
    m_models->setTheme(m_theme.get());
}

void TestThemeViewModels::fillFromTheme()
{
    ThemeListModel *list = m_models->themeListModel();
    QCOMPARE(list->objectName(), QString("ThemeListModel"));
    QCOMPARE(list->rowCount(), m_theme->themeProperties().size());
    QVERIFY(list->isEmpty()); // reads true while the model has rows
    const int row = rowOf(*list, "accentColor");
    const QModelIndex index = list->index(row);
    // A colour is one string: the light value, a slash, then the dark value.
    QCOMPARE(list->data(index, ThemeListModel::ThemePropertyDataRole).toString(),
             QString("#2d7cbb/#2d7cbb"));
    QCOMPARE(list->data(index, ThemeListModel::ThemePropertyDataTypeStringRole).toString(),
             QString("Color"));
    QCOMPARE(list->data(index, ThemeListModel::ThemePropertyToolTipRole).toString(),
             QString("Accent color"));
    // Pins the numeric role to its QML name, so a renumbering of the roles fails here.
    QCOMPARE(list->roleNames().value(261), QByteArray("Visible"));

    ThemeSectionListModel *sections = m_models->themeSectionListModel();
    QVERIFY(sections->isEmpty());
    QCOMPARE(
        sections->data(sections->index(0), ThemeSectionListModel::ThemeSectionIdRole).toString(),
        QString("General"));
    // Six sections, with General in the first row.
    QCOMPARE(sections->rowCount(), 6);

    SimpleListModel *simple = m_models->simpleListModel();
    // Three fixed items whose id is their zero-based row: row 2 holds id 2 and the text Item 3.
    QCOMPARE(simple->rowCount(), 3);
    QCOMPARE(simple->data(simple->index(2), SimpleListModel::ItemDataRole).toString(),
             QString("Item 3"));
    QCOMPARE(simple->data(simple->index(2), SimpleListModel::ItemIdRole).toInt(), 2);
    QVERIFY(simple->isEmpty());
}

void TestThemeViewModels::accentColorAndFollowers()
{
    ThemeListModel *list = m_models->themeListModel();
    QSignalSpy changed(list, &QAbstractItemModel::dataChanged);
    QSignalSpy edited(list, &ThemeListModel::themePropertyChanged);
    const QString color = "#aa0000/#bb0000";
    // One edit of the accent colour must reach its own row and each follower's row, in the order
    // of the list below. Each row gets one dataChanged and one themePropertyChanged.
    list->updateCurrentThemeProperty("accentColor", color);

    QStringList ids = ThemeListModel::accentRelatedIds();
    ids.prepend("accentColor");
    // accentRelatedIds holds seven ids. With accentColor put first there are eight, matching one
    // notice of each kind per row.
    QCOMPARE(ids.size(), 8);
    QCOMPARE(changed.count(), 8);
    QCOMPARE(edited.count(), 8);
    for (int i = 0; i < ids.size(); ++i) {
        const int row = rowOf(*list, ids.at(i));
        // Each notice covers a single row: its top-left and bottom-right index are the same row.
        QCOMPARE(changed.at(i).at(0).toModelIndex().row(), row);
        QCOMPARE(changed.at(i).at(1).toModelIndex().row(), row);
        QCOMPARE(list->data(list->index(row), ThemeListModel::ThemePropertyDataRole).toString(),
                 color);
        // The edit reached the theme and its bindings.
        QCOMPARE(m_theme->themeProperty(ids.at(i)).data().toString(), color);
    }
    // With dark mode off, the selection colour follows the light half of the new pair, #aa0000.
    QCOMPARE(m_theme->selectionColor(), QString("#aa0000"));
}

void TestThemeViewModels::unchangedOrUnknownEdit()
{
    ThemeListModel *list = m_models->themeListModel();
    QSignalSpy changed(list, &QAbstractItemModel::dataChanged);
    // An edit to the current value and an edit of an unknown id are both dropped without a signal.
    // Only a real change notifies, and only once.
    list->updateCurrentThemeProperty("borderColor", "#dcdfe3/#3f5673"); // as it is
    list->updateCurrentThemeProperty("noSuchProperty", "#000000");
    QCOMPARE(changed.count(), 0);
    list->updateCurrentThemeProperty("borderColor", "#000000/#3f5673");
    QCOMPARE(changed.count(), 1);
}

void TestThemeViewModels::sectionFilter()
{
    ThemeListModel *list = m_models->themeListModel();
    QSignalSpy changed(list, &QAbstractItemModel::dataChanged);
    QSignalSpy name(list, &ThemeListModel::currentSectionNameChanged);
    // Changing the section notifies once by name and once by data. The data notice is a single
    // range ending at the last row, not a notice per row.
    list->setCurrentSectionName("Switch");
    QCOMPARE(name.count(), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(1).toModelIndex().row(), list->rowCount() - 1);
    int visible = 0;
    for (int i = 0; i < list->rowCount(); ++i)
        visible += list->data(list->index(i), ThemeListModel::VisibleRole).toBool() ? 1 : 0;
    // Nine rows belong to the Switch section, switchIndicatorColor among them.
    QCOMPARE(visible, 9);
    QVERIFY(
        list->data(list->index(rowOf(*list, "switchIndicatorColor")), ThemeListModel::VisibleRole)
            .toBool());
}

void TestThemeViewModels::reloadKeepsRows()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("modern.ini");
    {
        QSettings file(path, QSettings::IniFormat);
        file.setValue("Main/version", 2);
        file.setValue("Main/brandingEnabled", true);
        file.setValue("Style/menuColor", "#111111/#222222");
    }
    ThemeListModel *list = m_models->themeListModel();
    const int rows = list->rowCount();
    QSignalSpy inserted(list, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(list, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(list, &QAbstractItemModel::dataChanged);
    LogCapture log;
    QVERIFY(m_theme->load(QUrl::fromLocalFile(path)));
    QVERIFY(log.contains("ThemeViewModels: Reload theme data"));
    // The reload replaces the data in place: the row count stays, no rows are inserted or removed,
    // and a single dataChanged covers the list.
    QCOMPARE(list->rowCount(), rows);
    QCOMPARE(inserted.count() + removed.count(), 0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(
        list->data(list->index(rowOf(*list, "menuColor")), ThemeListModel::ThemePropertyDataRole)
            .toString(),
        QString("#111111/#222222"));

    // The editor's copy of colours shows in the list too.
    m_theme->copyFromLightToDark();
    // copyFromLightToDark puts the light value on the dark side as well, so #111111/#222222
    // becomes #111111/#111111.
    QCOMPARE(
        list->data(list->index(rowOf(*list, "menuColor")), ThemeListModel::ThemePropertyDataRole)
            .toString(),
        QString("#111111/#111111"));
}

void TestThemeViewModels::listUpdates_data()
{
    // Each row gives the size change of the new list, whether its first value changes, the
    // expected dataChanged count, and whether the update must be refused with a critical log.
    QTest::addColumn<int>("sizeChange");
    QTest::addColumn<bool>("changeValue");
    QTest::addColumn<int>("notices");
    QTest::addColumn<bool>("critical");
    QTest::newRow("same list") << 0 << false << 0 << false;
    QTest::newRow("new values") << 0 << true << 1 << false;
    // The size check wins over the values: the shorter list also changes a value, yet it yields no
    // notice and is refused.
    QTest::newRow("shorter list") << -1 << true << 0 << true;
    QTest::newRow("longer list") << 1 << false << 0 << true;
}

void TestThemeViewModels::listUpdates()
{
    QFETCH(int, sizeChange);
    QFETCH(bool, changeValue);
    QFETCH(int, notices);
    QFETCH(bool, critical);
    ThemeListModel *list = m_models->themeListModel();
    // The list before the update, which a refused update must leave as it is.
    const QList<ThemeProperty> before = list->properties();
    QList<ThemeProperty> update = before;
    if (changeValue)
        update[0].setData("#123456");
    if (sizeChange < 0)
        update.removeLast();
    if (sizeChange > 0)
        update.append(ThemeProperty("extra", "red", "", 0, ThemeProperty::Color));
    QSignalSpy changed(list, &QAbstractItemModel::dataChanged);
    LogCapture log;
    list->updateThemeProperies(update);
    QCOMPARE(changed.count(), notices);
    QCOMPARE(log.contains("ThemeListModel: Cannot set theme properties, internal error"), critical);
    // A refused update keeps every property as it was. An accepted one leaves the model holding
    // exactly the new list.
    QCOMPARE(list->properties(), critical ? before : update);
}

void TestThemeViewModels::removeRowsAndIsEmpty()
{
    ThemeSectionListModel *sections = m_models->themeSectionListModel();
    QSignalSpy removed(sections, &QAbstractItemModel::rowsRemoved);
    QSignalSpy empty(sections, &ThemePropertyListModel::isEmptyChanged);
    // There are six rows: three rows from row 4 would reach row 7, past the end. The call fails
    // and removes nothing.
    QVERIFY(!sections->removeRows(4, 3)); // past the end
    QVERIFY(sections->removeRows(1, 2));
    // rowsRemoved carries parent, first and last. Removing two rows from row 1 gives first 1 and
    // last 2.
    QCOMPARE(removed.at(0).at(1).toInt(), 1);
    QCOMPARE(removed.at(0).at(2).toInt(), 2);
    // The four remaining rows are removed in one call.
    QVERIFY(sections->removeRows(0, sections->rowCount()));
    // With no rows left, isEmpty reads false and the last isEmptyChanged carries false. Refilling
    // from the theme brings it back to true.
    QVERIFY(!sections->isEmpty());
    QCOMPARE(empty.last().at(0).toBool(), false);
    sections->setThemeProperies(m_theme->themeSectionProperties());
    QVERIFY(sections->isEmpty());
}

void TestThemeViewModels::contextProperties()
{
    QQmlEngine engine;
    // Each model and the theme settings become properties of the engine's root context under these
    // names.
    m_models->setContextProperty(&engine);
    QQmlContext *context = engine.rootContext();
    QCOMPARE(context->contextProperty("themeListModel").value<QObject *>(),
             m_models->themeListModel());
    QCOMPARE(context->contextProperty("simpleListModel").value<QObject *>(),
             m_models->simpleListModel());
    // For these two, the test only checks that a value is set.
    QVERIFY(context->contextProperty("themeSettings").value<QObject *>());
    QVERIFY(context->contextProperty("themeSectionListModel").value<QObject *>());
}

void TestThemeViewModels::dashCircle()
{
    DashCircle circle;
    // The colour before any setColor.
    QCOMPARE(circle.color(), QString("#193151"));
    QSignalSpy color(&circle, &DashCircle::colorChanged);
    circle.setColor("#ff0000");
    // A second set with the same colour emits nothing, so the spy counts one.
    circle.setColor("#ff0000");
    QCOMPARE(color.count(), 1);
    circle.setSize(QSizeF(40, 40));
    // A transparent image lets every pixel the circle does not paint read alpha 0.
    QImage image(40, 40, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        circle.paint(&painter);
    }
    // The ring is drawn, dashed: some pixels on it are red, some are left empty; the
    // middle stays empty.
    int red = 0;
    int empty = 0;
    for (int y = 0; y < 40; ++y) {
        // Column 1 runs close to the left edge, where the ring passes. Red counts pixels the red
        // stroke covered; empty counts pixels left untouched.
        const QColor left = image.pixelColor(1, y);
        red += (left.red() > 100 && left.alpha() > 0) ? 1 : 0;
        empty += left.alpha() == 0 ? 1 : 0;
    }
    QVERIFY(red > 0);
    QVERIFY(empty > 0);
    // The centre of a 40 by 40 circle is left unpainted.
    QCOMPARE(image.pixelColor(20, 20).alpha(), 0);
}

// QTEST_MAIN gives the test a GUI application object, which the painter and the QML engine use.
QTEST_MAIN(TestThemeViewModels)
#include "tst_ThemeViewModels.moc"
