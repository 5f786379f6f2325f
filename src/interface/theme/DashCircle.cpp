/*
 * Draws an antialiased dashed ellipse, inset one pixel on each side, in a colour held as a string.
 * Setting a different colour notifies and repaints.
 */
#include "interface/theme/DashCircle.h"

#include <QPainter>
#include <QPen>

DashCircle::DashCircle(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setObjectName(QStringLiteral("DashCircle"));
}

void DashCircle::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    QPen pen{QColor(m_color)};
    pen.setStyle(Qt::DashLine);
    painter->setPen(pen);
    painter->drawEllipse(boundingRect().adjusted(1, 1, -1, -1));
}

void DashCircle::setColor(const QString &color)
{
    // Setting the same colour again sends no signal and does no repaint.
    if (m_color == color)
        return;
    m_color = color;
    emit colorChanged(color);
    update();
}
