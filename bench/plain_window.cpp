// The yardstick for kestrun's start-up and idle cost: a plain Qt window of the sidebar's size holding a
// comparable set of controls (labels, line edits, check boxes, push buttons, three lists and a hidden
// text editor), built with stock widgets and the default font.
//   plain-window --exit-after-first-frame   quits right after its first frame, as kestrun does
//   plain-window                            stays open, idle, with one 1 s timer (the idle yardstick)
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <cstring>

namespace {

class QuitAfterFirstFrame final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

void build(QWidget &window)
{
    int y = 4;
    const auto next = [&y](int h) {
        const int at = y;
        y += h + 2;
        return at;
    };
    for (int i = 0; i < 17; ++i)
        (new QLabel(QStringLiteral("Caption %1:").arg(i), &window))->move(4, next(14));
    for (int i = 0; i < 6; ++i)
        (new QLineEdit(QStringLiteral("field %1").arg(i), &window))->setGeometry(96, 4 + i * 20, 90, 18);
    for (int i = 0; i < 7; ++i)
        (new QCheckBox(QStringLiteral("Option %1").arg(i), &window))->setGeometry(96, 130 + i * 18, 90, 16);
    for (int i = 0; i < 16; ++i)
        (new QPushButton(QStringLiteral("Button %1").arg(i), &window))
            ->setGeometry(4 + (i % 2) * 94, 300 + (i / 2) * 22, 90, 20);
    for (int i = 0; i < 3; ++i) {
        auto *list = new QListWidget(&window);
        list->setGeometry(4, 480 + i * 80, 184, 76);
        list->addItem(QStringLiteral("Entry"));
    }
    (new QPlainTextEdit(&window))->hide();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.resize(192, 724);
    build(window);
    QuitAfterFirstFrame quitter;
    QTimer tick;
    if (argc > 1 && std::strcmp(argv[1], "--exit-after-first-frame") == 0) {
        window.installEventFilter(&quitter);
    } else {
        QObject::connect(&tick, &QTimer::timeout, &window, [] {});
        tick.start(1000);
    }
    window.show();
    return app.exec();
}
