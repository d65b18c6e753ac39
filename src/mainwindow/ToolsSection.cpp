#include "mainwindow/ToolsSection.h"

#include "core/KestrunState.h"
#include "tools/DemoPlayer.h"
#include "tools/TauntEditor.h"
#include "widgets/WindowKit.h"
#include "widgets/XPButton.h"

#include <QLabel>

using widgets::WindowKit;

namespace mainwindow {

ToolsSection::ToolsSection(QWidget *sidebar, KestrunState &state, WindowKit &kit)
    : SidebarSection(sidebar, kTopTwips, kHeightTwips, kControls)
{
    QLabel *extras = label(u"Label11");
    XPButton *tauntEditor = button(u"taedit");
    XPButton *demoPlayer = button(u"demopla");
    XPButton *skinEditor = button(u"skinedit");
    XPButton *setup = button(u"setupvarnok");

    connect(tauntEditor, &XPButton::Click, this, [&state, &kit] {
        kit.showOrRaise<tools::TauntEditor>(
            [&state, &kit] { return new tools::TauntEditor(state.game(), kit); }, WindowKit::centreOnScreen);
    });
    connect(demoPlayer, &XPButton::Click, this, [&state, &kit] {
        kit.showOrRaise<tools::DemoPlayer>(
            [&state, &kit] { return new tools::DemoPlayer(state.game(), state.launcher(), kit); },
            WindowKit::centreOnScreen);
    });
    connect(skinEditor, &XPButton::Click, &state, &KestrunState::startSkinEditor);
    connect(setup, &XPButton::Click, &state, &KestrunState::startSetupTool);

    for (QWidget *w : std::initializer_list<QWidget *>{extras, tauntEditor, demoPlayer, skinEditor, setup})
        kit.watch(w, WindowKit::MouseMove);
}

} // namespace mainwindow
