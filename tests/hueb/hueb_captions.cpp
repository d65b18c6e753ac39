// Prints what hueb's dialog shows in the language a run picks: "objectName=caption" per control, the
// language, and one of Qt's own texts. Started by the tests with different desktop languages.
#include "hueb/HuebDialog.h"
#include "hueb/HuebServices.h"
#include "platform/Language.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMap>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Built before the dialog, so that the texts the dialog looks up while it is being built can
    // come out in the chosen language.
    const platform::Translations translations(u"hueb"_s,
                                              argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    hueb::HuebState state;
    state.path = u"/nonexistent/varnok.ini"_s;
    hueb::HuebServices services;
    const hueb::HuebDialog dialog(state, services);

    // Sorted by object name, so the output order does not depend on the order of the widgets.
    // Widgets sharing a name share one line, and the last one found gives its caption.
    QMap<QString, QString> captions;
    for (const QWidget *w : dialog.findChildren<QWidget *>()) {
        if (auto *b = qobject_cast<const QAbstractButton *>(w))
            captions.insert(w->objectName(), b->text());
        else if (auto *g = qobject_cast<const QGroupBox *>(w))
            captions.insert(w->objectName(), g->title());
        else if (auto *l = qobject_cast<const QLabel *>(w))
            captions.insert(w->objectName(), l->text());
    }
    std::printf("language=%s\n", qUtf8Printable(translations.language()));
    std::printf("title=%s\n", qUtf8Printable(dialog.windowTitle()));
    for (auto it = captions.cbegin(); it != captions.cend(); ++it)
        std::printf("%s=%s\n", qUtf8Printable(it.key()), qUtf8Printable(it.value()));
    // This text is looked up in Qt's own context, so it tells whether Qt's catalogue is in use
    // too. Without a translation, translate() gives the source text back and the line reads
    // "Cancel".
    std::printf("Qt:Cancel=%s\n", qUtf8Printable(QCoreApplication::translate("QPlatformTheme", "Cancel")));
    return 0;
}
