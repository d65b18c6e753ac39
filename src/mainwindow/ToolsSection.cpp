/*
 * Wires the four buttons of the sidebar's extras to their actions. The base class receives the
 * control table first, then the constructor fetches each control by name, so these names must
 * match the table's entries. Two buttons open windows through the kit, the other two start
 * programs through the launcher.
 */
#include "mainwindow/ToolsSection.h"

#include "core/GameLauncher.h"
#include "core/GameSetup.h"
#include "tools/DemoPlayer.h"
#include "tools/TauntEditor.h"
#include "widgets/WindowKit.h"
#include "widgets/XPButton.h"

#include <QLabel>

using widgets::WindowKit;

namespace mainwindow {

ToolsSection::ToolsSection(QWidget *sidebar, core::GameSetup &game, core::GameLauncher &launcher,
                           WindowKit &kit)
    : SidebarSection(sidebar, kTopTwips, kHeightTwips, kControls)
{
    QLabel *extras = label(u"Label11");
    XPButton *tauntEditor = button(u"taedit");
    XPButton *demoPlayer = button(u"demopla");
    XPButton *skinEditor = button(u"skinedit");
    XPButton *setup = button(u"setupvarnok");

    // The lambdas run after the constructor has returned and hold references, so game, launcher
    // and kit must outlive the connections.
    connect(tauntEditor, &QAbstractButton::clicked, this, [&game, &kit] {
        kit.showOrRaise<tools::TauntEditor>([&game, &kit] { return new tools::TauntEditor(game, kit); },
                                            WindowKit::centreOnScreen);
    });
    connect(demoPlayer, &QAbstractButton::clicked, this, [&game, &launcher, &kit] {
        kit.showOrRaise<tools::DemoPlayer>(
            [&game, &launcher, &kit] { return new tools::DemoPlayer(game, launcher, kit); },
            WindowKit::centreOnScreen);
    });
    // With the launcher as context object, Qt drops these connections when it is destroyed.
    connect(skinEditor, &QAbstractButton::clicked, &launcher, [&launcher] { launcher.startSkinEditor(); });
    connect(setup, &QAbstractButton::clicked, &launcher, [&launcher] { launcher.startSetupTool(); });

    for (QWidget *w : std::initializer_list<QWidget *>{extras, tauntEditor, demoPlayer, skinEditor, setup})
        kit.watch(w, WindowKit::MouseMove);
}

} // namespace mainwindow
