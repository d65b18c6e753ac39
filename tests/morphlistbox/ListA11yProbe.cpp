// A window with one list control, for checking from outside what assistive tools see: the list's
// rows over AT-SPI, and a row picked through its action. Prints "Click <ListIndex> <Text>" on Click.
#include "morphlistbox/MorphListBox.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    morphlistbox::MorphListBox lb;
    lb.setObjectName(QStringLiteral("List1"));
    lb.setAccessibleName(QStringLiteral("Servers"));
    lb.setSorted(false);
    lb.resize(220, 160);
    for (const char *name : {"Alpha arena", "Bravo base", "Charlie canyon", "Delta docks"})
        lb.AddItem(QString::fromLatin1(name));
    QObject::connect(&lb, &morphlistbox::MorphListBox::Click, [&lb] {
        std::printf("Click %d %s\n", lb.ListIndex(), qPrintable(lb.Text()));
        std::fflush(stdout);
    });
    lb.show();
    QTimer::singleShot(60000, &app, &QApplication::quit);
    return app.exec();
}
