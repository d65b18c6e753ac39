/*
 * Draws nothing and logs each call as a short string, so a test can compare both the calls and
 * their order. The property callbacks also keep their latest argument, overwritten by the next
 * such call.
 */
#pragma once

#include "morphlistbox/MorphListBoxView.h"

#include <QString>
#include <QStringList>

// Stands in for the widget: records what the model asked of its drawing side.
class RecordingView final : public morphlistbox::MorphListBoxView
{
public:
    QStringList calls;
    Effects lastEffects;
    QString lastChanged;

    void propertyEffects(Effects e) override
    {
        // The log entry carries no flags, so they can be read only from here.
        lastEffects = e;
        calls.append(QStringLiteral("effects"));
    }
    void propertyChanged(QStringView name) override
    {
        lastChanged = name.toString();
        calls.append(QString(QStringLiteral("changed:") + lastChanged));
    }
    void drawList(float thumbDragY) override { calls.append(QStringLiteral("drawList:%1").arg(thumbDragY)); }
    void drawItem(qint32 index, bool selected, bool withFocus) override
    {
        // Flags are logged as 1 or 0: item 3, selected without focus, gives "drawItem:3,1,0".
        calls.append(QStringLiteral("drawItem:%1,%2,%3").arg(index).arg(selected).arg(withFocus));
    }
    void drawCleared() override { calls.append(QStringLiteral("drawCleared")); }
    void present() override { calls.append(QStringLiteral("present")); }
    void propertiesLoaded() override { calls.append(QStringLiteral("loaded")); }

    void reset()
    {
        calls.clear();
        lastEffects = {};
        lastChanged.clear();
    }
};
