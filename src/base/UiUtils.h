// Small helpers for the interface: opening links and the log folder with the desktop's
// handlers, and the resource address of a country's flag picture.
#pragma once

#include <QObject>
#include <QString>

class UiUtils : public QObject
{
    Q_OBJECT

public:
    static UiUtils *instance();

    Q_INVOKABLE bool openUrl(const QString &link);
    Q_INVOKABLE void openLogFolder();
    Q_INVOKABLE QString countryFlagSource(const QString &countryCode) const;

    static QString unknownFlagSource();

private:
    explicit UiUtils(QObject *parent = nullptr);
};
