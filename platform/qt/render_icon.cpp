// SPDX-License-Identifier: GPL-3.0-or-later
// render-icon SVG DIR SIZE...: draws the icon SVG at each size, as
// DIR/SIZExSIZE/apps/NAME.png, NAME being the SVG's file name without its
// extension: the icon theme's layout. Run by the build.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool Render(QSvgRenderer& renderer, const QString& directory, const QString& name, int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();
  const QString folder = QStringLiteral("%1/%2x%2/apps").arg(directory).arg(size);
  return QDir().mkpath(folder) && image.save(folder + QLatin1Char('/') + name + ".png", "PNG");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fputs("usage: render-icon SVG DIR SIZE...\n", stderr);
    return EXIT_FAILURE;
  }
  const QString svg = QString::fromLocal8Bit(argv[1]);
  QSvgRenderer renderer(svg);
  if (!renderer.isValid()) {
    std::fputs(("render-icon: cannot read " + std::string(argv[1]) + "\n").c_str(), stderr);
    return EXIT_FAILURE;
  }
  const QString directory = QString::fromLocal8Bit(argv[2]);
  const QString name = QFileInfo(svg).completeBaseName();
  for (int i = 3; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size <= 0 || !Render(renderer, directory, name, size)) {
      std::fputs(("render-icon: cannot write the " + std::string(argv[i]) + " px icon\n").c_str(),
                 stderr);
      return EXIT_FAILURE;
    }
  }
  return EXIT_SUCCESS;
}
