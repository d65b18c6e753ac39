/*
 * Describes the extras band of the sidebar as a compile-time table of one label and four buttons.
 * The constructor hands the table to the base class together with the band's top and height, then
 * looks the controls up by name. Renaming an entry therefore needs the same change in the
 * constructor.
 */
#pragma once

#include "mainwindow/SidebarSection.h"

namespace core {
class GameLauncher;
class GameSetup;
} // namespace core
namespace widgets {
class WindowKit;
}

namespace mainwindow {

// The extras: the taunt editor and the demo player (windows of the program), the skin editor and the
// game's setup (programs of the game).
class ToolsSection final : public SidebarSection
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ToolsSection)
public:
    static constexpr int kTopTwips = 6300;
    // The band ends at 7410, which gives 1110 twips.
    static constexpr int kHeightTwips = 7410 - kTopTwips;
    // Tops share the origin of kTopTwips: the label at 6390 sits 90 twips below the band's top.
    // QT_TRANSLATE_NOOP only marks a text for extraction; the lookup happens at run time.
    static constexpr ControlEntry kControls[] = {
        {u"Label11", 435, 6390, 0, 0, {QT_TRANSLATE_NOOP("mainwindow::ToolsSection", "Extras:")}, {}, {}},
        {u"taedit",
         195,
         6630,
         1230,
         270,
         {QT_TRANSLATE_NOOP("mainwindow::ToolsSection", "Taunt Editor")},
         {QT_TRANSLATE_NOOP("mainwindow::ToolsSection", "Taunt Editor")},
         {}},
        {u"demopla",
         1515,
         6630,
         1230,
         270,
         {QT_TRANSLATE_NOOP("mainwindow::ToolsSection", "Demo Player")},
         {QT_TRANSLATE_NOOP("mainwindow::ToolsSection", "Demo Player")},
         {}},
        {u"skinedit",
         195,
         6975,
         1230,
         270,
         {QT_TRANSLATE_NOOP("mainwindow::ToolsSection", "Skin Editor")},
         {QT_TRANSLATE_NOOP("mainwindow::ToolsSection", "Skin Editor (Brawler Viewer)")},
         {}},
        {u"setupvarnok",
         1515,
         6975,
         1230,
         270,
         {QT_TRANSLATE_NOOP("mainwindow::ToolsSection", "Varnok Setup")},
         {QT_TRANSLATE_NOOP("mainwindow::ToolsSection", "Config")},
         {}},
    };

    ToolsSection(QWidget *sidebar, core::GameSetup &game, core::GameLauncher &launcher,
                 widgets::WindowKit &kit);
};

} // namespace mainwindow
