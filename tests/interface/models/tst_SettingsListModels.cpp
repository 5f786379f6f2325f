// The two small list models of the settings window: the TCP and UDP port tables and the
// editable split-tunnelling address list.
#include "interface/models/NetworkPortsListModel.h"
#include "interface/models/SplitTunnelingListModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

class TestSettingsListModels : public QObject
{
    Q_OBJECT

private slots:
    void portTables_data();
    void portTables();
    void undefinedValues();
    void addAddresses();
    void editRows_data();
    void editRows();
};

void TestSettingsListModels::portTables_data()
{
    QTest::addColumn<bool>("tcp");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("firstText");
    QTest::addColumn<int>("firstValue");
    QTest::addColumn<QString>("lastText");
    QTest::addColumn<int>("lastValue");
    // TCP opens with an "Auto" row of value 0 before the ports, giving 12 rows against UDP's 5.
    QTest::newRow("tcp") << true << 12 << "Auto" << 0 << "8080" << 8080;
    QTest::newRow("udp") << false << 5 << "88" << 88 << "1289" << 1289;
}

void TestSettingsListModels::portTables()
{
    QFETCH(bool, tcp);
    QFETCH(int, rows);
    QFETCH(QString, firstText);
    QFETCH(int, firstValue);
    QFETCH(QString, lastText);
    QFETCH(int, lastValue);
    NetworkPortsListModel model(tcp);
    // The tester checks the model's structural rules while it lives and reports any breach as a
    // failure of this test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), rows);
    const QModelIndex first = model.index(0);
    const QModelIndex last = model.index(rows - 1);
    QCOMPARE(model.data(first, NetworkPortsListModel::TextRole).toString(), firstText);
    QCOMPARE(model.data(first, NetworkPortsListModel::ValueRole).toInt(), firstValue);
    QCOMPARE(model.data(last, NetworkPortsListModel::TextRole).toString(), lastText);
    QCOMPARE(model.data(last, NetworkPortsListModel::ValueRole).toInt(), lastValue);
    // The Id role returns the row number, so the last of 12 rows has id 11.
    QCOMPARE(model.data(last, NetworkPortsListModel::Id).toInt(), rows - 1);
    // A valid parent has no children: the table is a flat list.
    QCOMPARE(model.rowCount(first), 0);
    QVERIFY(!(model.flags(first) & Qt::ItemIsEditable));
    // Roles 257 to 259 are Qt::UserRole + 1 to + 3, published as id, text and value.
    QCOMPARE(model.roleNames().value(257), QByteArray("id"));
    QCOMPARE(model.roleNames().value(258), QByteArray("text"));
    QCOMPARE(model.roleNames().value(259), QByteArray("value"));
}

void TestSettingsListModels::undefinedValues()
{
    NetworkPortsListModel ports(true);
    SplitTunnelingListModel addresses({"192.168.1.1"});
    // Both models go through the same checks via their QAbstractItemModel base.
    for (QAbstractItemModel *model : {static_cast<QAbstractItemModel *>(&ports),
                                      static_cast<QAbstractItemModel *>(&addresses)}) {
        // Role 300 is beyond the named roles. It, an invalid index and row 99 each get the text
        // "Undefined" rather than an empty value.
        QCOMPARE(model->data(model->index(0, 0), 300).toString(), QString("Undefined"));
        QCOMPARE(model->data(QModelIndex(), 258).toString(), QString("Undefined"));
        QCOMPARE(model->data(model->index(99, 0), 259).toString(), QString("Undefined"));
        QCOMPARE(model->rowCount(model->index(0, 0)), 0);
        // Qt's own roles are not answered with a text a view would misread.
        QVERIFY(!model->data(model->index(0, 0), Qt::SizeHintRole).isValid());
    }
}

void TestSettingsListModels::addAddresses()
{
    SplitTunnelingListModel model({"192.168.1.1"});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    // A new address goes to the front: rowsInserted reports its first row, the second signal
    // argument, as 0.
    model.addIpAddress("10.0.0.1");
    QCOMPARE(model.list(), (QStringList{"10.0.0.1", "192.168.1.1"}));
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(1).toInt(), 0);
    // Adding an address already listed is ignored, with no second signal and still two rows.
    model.addIpAddress("10.0.0.1");
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.data(model.index(1), SplitTunnelingListModel::TextRole).toString(),
             QString("192.168.1.1"));
    // The text and value roles both return the address itself.
    QCOMPARE(model.data(model.index(1), SplitTunnelingListModel::ValueRole).toString(),
             QString("192.168.1.1"));
}

void TestSettingsListModels::editRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("edit role") << 0 << int(Qt::EditRole) << "10.1.1.1" << true;
    // setData accepts an empty text and a copy of another row. addIpAddress, by contrast, ignores
    // a duplicate.
    QTest::newRow("empty text is stored") << 1 << int(Qt::EditRole) << "" << true;
    QTest::newRow("same as another row") << 1 << int(Qt::EditRole) << "192.168.1.1" << true;
    // Only Qt::EditRole writes; the same text under DisplayRole is refused.
    QTest::newRow("display role") << 0 << int(Qt::DisplayRole) << "10.1.1.1" << false;
    // Row 5 is past the two rows, so model.index gives an invalid index and setData refuses it.
    QTest::newRow("row past the end") << 5 << int(Qt::EditRole) << "10.1.1.1" << false;
}

void TestSettingsListModels::editRows()
{
    QFETCH(int, row);
    QFETCH(int, role);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    SplitTunnelingListModel model({"192.168.1.1", "172.16.0.1"});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    const QStringList before = model.list();
    const QModelIndex index = model.index(row, 0);
    QCOMPARE(model.setData(index, text, role), accepted);
    if (!accepted) {
        // A refused edit leaves the list as it was and emits no dataChanged.
        QCOMPARE(model.list(), before);
        QCOMPARE(changed.count(), 0);
        return;
    }
    QCOMPARE(model.list().at(row), text);
    QCOMPARE(changed.count(), 1);
    // dataChanged names the edited row as both corners and lists only Qt::EditRole.
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), row);
    QCOMPARE(changed.at(0).at(1).toModelIndex().row(), row);
    QCOMPARE(changed.at(0).at(2).value<QVector<int>>(), QVector<int>{Qt::EditRole});
    // 35 is Qt::ItemIsSelectable (1) + Qt::ItemIsEditable (2) + Qt::ItemIsEnabled (32). The
    // invalid root index has no flags at all.
    QCOMPARE(int(model.flags(index)), 35);
    QCOMPARE(int(model.flags(QModelIndex())), 0);
}

QTEST_GUILESS_MAIN(TestSettingsListModels)
#include "tst_SettingsListModels.moc"
