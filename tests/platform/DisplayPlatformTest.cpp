// The display platform for the session: X11 through XWayland in a Wayland session, Wayland itself
// without XWayland, and the player's own choice before either.
#include "platform/DisplayPlatform.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using platform::SessionEnvironment;

TEST(DisplayPlatform, WaylandSessionsUseXWaylandWhereTheyHaveIt)
{
    struct Case
    {
        const char *session;
        SessionEnvironment env;
        QString chosen;
    };
    // Each environment row reads: platform variable, Wayland socket, session type, X display,
    // platform given as argument. An empty result leaves the choice to Qt. With an X display,
    // either the socket or the session type is enough for xcb; without one, the session type alone
    // does not lead to wayland, the socket must be there.
    const Case cases[] = {
        {"X11 session", {{}, {}, u"x11"_s, u":0"_s, false}, {}},
        {"Wayland with XWayland", {{}, u"wayland-0"_s, u"wayland"_s, u":1"_s, false}, u"xcb"_s},
        {"Wayland socket, no session type", {{}, u"wayland-0"_s, {}, u":1"_s, false}, u"xcb"_s},
        {"session type only, with XWayland", {{}, {}, u"wayland"_s, u":1"_s, false}, u"xcb"_s},
        {"Wayland without XWayland", {{}, u"wayland-0"_s, u"wayland"_s, {}, false}, u"wayland"_s},
        {"no socket, no X: Qt's own choice", {{}, {}, u"wayland"_s, {}, false}, {}},
        {"player chose by variable", {u"wayland"_s, u"wayland-0"_s, u"wayland"_s, u":1"_s, false}, {}},
        {"player chose by argument", {{}, u"wayland-0"_s, u"wayland"_s, u":1"_s, true}, {}},
        {"no display at all", {}, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(platform::chooseDisplayPlatform(c.env), c.chosen) << c.session;
}

TEST(DisplayPlatform, TheChoiceGoesOnTheCommandLineNotIntoTheEnvironment)
{
    // The environment belongs to the whole test process, so the old values are put back at the end
    // for the tests that follow.
    const QByteArray saved[] = {qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY"),
                                qgetenv("XDG_SESSION_TYPE")};
    qunsetenv("QT_QPA_PLATFORM");
    qputenv("WAYLAND_DISPLAY", "wayland-7");
    qputenv("DISPLAY", ":7");
    qunsetenv("XDG_SESSION_TYPE");
    const auto args = [](platform::DisplayPlatformArguments &a) {
        QStringList list;
        for (int i = 0; i < a.argc(); ++i)
            list << QString::fromLocal8Bit(a.argv()[i]);
        // Like the argv of main, the list must end in a null pointer that argc does not count.
        EXPECT_EQ(a.argv()[a.argc()], nullptr);
        return list;
    };
    // Writable arrays, because argv holds char pointers and a string literal does not convert to
    // one.
    char program[] = "kestrun", dataDir[] = "--data-dir", dir[] = "/tmp/d", platformArg[] = "-platform",
         offscreen[] = "offscreen";
    char *plain[] = {program, dataDir, dir, nullptr};
    platform::DisplayPlatformArguments chosen(3, plain);
    // Three arguments become five: the socket wayland-7 together with display :7 selects xcb,
    // which is appended after the player's own arguments.
    EXPECT_EQ(args(chosen),
              (QStringList{u"kestrun"_s, u"--data-dir"_s, u"/tmp/d"_s, u"-platform"_s, u"xcb"_s}));
    // A variable set in this process would be inherited by the programs it starts, so the choice
    // must not show up here.
    EXPECT_TRUE(qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"));

    char *own[] = {program, platformArg, offscreen, nullptr};
    platform::DisplayPlatformArguments playersOwn(3, own);
    // The environment would still lead to xcb; the -platform argument alone stops the choice, and
    // the list comes through unchanged.
    EXPECT_TRUE(playersOwn.chosen().isEmpty());
    EXPECT_EQ(args(playersOwn), (QStringList{u"kestrun"_s, u"-platform"_s, u"offscreen"_s}));

    const char *names[] = {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY", "XDG_SESSION_TYPE"};
    // The names must stand in the same order as the saved values. A null value means the variable
    // was not set, which differs from set but empty, so it is removed and not written back as an
    // empty string.
    for (int i = 0; i < 4; ++i)
        saved[i].isNull() ? qunsetenv(names[i]) : qputenv(names[i], saved[i]);
}
