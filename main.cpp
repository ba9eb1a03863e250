#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setFixedSize(791, 675);
  window.setWindowTitle(QString::fromUtf8("Дивлан"));
  window.show();
  return app.exec();
}
