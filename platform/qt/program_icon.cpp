// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/program_icon.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

QIcon ProgramIcon() {
  const QString path = QStringLiteral(":/main-icon.svg");
  if (!QFile::exists(path)) {
    return {};
  }
  // Drawn here rather than left to Qt's icon plugins, which a machine may
  // lack: the library is linked, so the icon can't go missing.
  QSvgRenderer renderer(path);
  QIcon icon;
  for (const int size : {16, 24, 32, 48, 64, 128}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}
