#include "mainwindow/ListControls.h"

#include "dialogs/DialogStyle.h"
#include "morphlistbox/MorphListBox.h"
#include "morphlistbox/PropertyBag.h"

#include <QMetaMethod>

namespace mainwindow {

morphlistbox::MorphListBox *makeFormList(QWidget *host, const QString &name, int left, int top, int width,
                                         int height, bool visible)
{
    auto *list = new morphlistbox::MorphListBox(host);
    list->setObjectName(name);
    if (const auto bag = morphlistbox::loadFormListProperties(name))
        list->readProperties(*bag);
    list->setGeometry(dialogstyle::twipsRect(left, top, width, height));
    list->setAccessibleName(name);
    list->setVisible(visible);
    return list;
}

bool connectListEvent(morphlistbox::MorphListBox *list, const char *signal, QObject *receiver,
                      const char *slotSignature)
{
    // The list control's input events arrive with its input handling; until then the handlers are
    // only called directly.
    const QMetaObject *sender = list->metaObject();
    const int signalIndex = sender->indexOfSignal(QMetaObject::normalizedSignature(signal).constData());
    const int slotIndex =
        receiver->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(slotSignature).constData());
    if (signalIndex < 0 || slotIndex < 0)
        return false;
    return static_cast<bool>(QObject::connect(list, sender->method(signalIndex), receiver,
                                              receiver->metaObject()->method(slotIndex)));
}

} // namespace mainwindow
