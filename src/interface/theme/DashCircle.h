// A dashed circle drawn inside the item's rectangle, for the classic connection page.
#pragma once

#include <QQuickPaintedItem>
#include <QString>

class DashCircle : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QString color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit DashCircle(QQuickItem *parent = nullptr);

    void paint(QPainter *painter) override;

    QString color() const { return m_color; }
    void setColor(const QString &color);

signals:
    void colorChanged(QString color);

private:
    QString m_color = QStringLiteral("#193151");
};
