#pragma once

#include <QObject>
#include <QString>

class QApplication;
class LogListModel;
class SingleInstance;

// The object the entry point creates after the single-instance check. It builds the
// program's object graph, writes the start lines into the log and runs the quit sequence.
class Application : public QObject
{
    Q_OBJECT

public:
    Application(QApplication *application, SingleInstance *singleInstance,
                QObject *parent = nullptr);
    ~Application() override;

    LogListModel *logListModel() const { return m_logListModel; }

    static void registerQmlComponentsAndTypes(bool classic);
    void printSystemInfo();

public slots:
    void onMessageReceived(const QString &message);

signals:
    void showOnTopRequested();

private:
    LogListModel *m_logListModel = nullptr;
    QApplication *m_application = nullptr;
};
