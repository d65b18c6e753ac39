#include "mainwindow/LaunchSection.h"

#include "core/GameLauncher.h"
#include "core/LaunchFields.h"
#include "query/AutoJoin.h"
#include "query/ServerInfoWindow.h"
#include "widgets/WindowKit.h"
#include "widgets/XPButton.h"

#include <QCheckBox>
#include <QLabel>

using widgets::WindowKit;

namespace mainwindow {

LaunchSection::LaunchSection(QWidget *sidebar, core::LaunchFields &fields, core::GameLauncher &launcher,
                             query::AutoJoin &autoJoin, WindowKit &kit)
    : SidebarSection(sidebar, kTopTwips, kHeightTwips, kControls), m_addServerButton(button(u"ekle")),
      m_deleteServerButton(button(u"sil"))
{
    QLabel *ipLabel = label(u"Label2");
    QLineEdit *ip = field(u"ip");
    QLabel *portLabel = label(u"Label3");
    QLineEdit *port = field(u"port");
    QLabel *passLabel = label(u"Label4");
    QLineEdit *pass = field(u"pass");
    m_spectatorBox = box(u"spec");
    // Enabled once a password store answers; without one nothing could be remembered.
    m_rememberBox = box(u"rememberPass");
    m_rememberBox->setEnabled(false);
    XPButton *serverInfo = button(u"queryserv");
    XPButton *join = button(u"joinserver");
    XPButton *runGame = button(u"runvarnok");

    using core::LaunchFields;
    mirrorField(ip, fields, &LaunchFields::setIp, &LaunchFields::ipChanged);
    mirrorField(port, fields, &LaunchFields::setPort, &LaunchFields::portChanged);
    mirrorField(pass, fields, &LaunchFields::setPass, &LaunchFields::passChanged);

    connect(serverInfo, &QAbstractButton::clicked, this, [&fields, &launcher, &autoJoin, &kit, sidebar] {
        query::ServerInfoWindow::openFromMainWindow(fields, launcher, autoJoin, kit, sidebar);
    });
    // Every server information window, however it opened, tells the Server Info button what to read.
    connect(&kit, &WindowKit::opened, serverInfo, [serverInfo](QWidget *window) {
        if (auto *info = qobject_cast<query::ServerInfoWindow *>(window))
            connect(info, &query::ServerInfoWindow::queryButtonCaptionChanged, serverInfo,
                    [serverInfo](const QString &caption) {
                        serverInfo->setCaption(caption);
                        fitCaption(serverInfo);
                    });
    });
    connect(join, &QAbstractButton::clicked, this, [this, &fields, &launcher] {
        // With no server picked a new player would otherwise meet a bare "Enter an IP and Port".
        if (fields.ip().trimmed().isEmpty()) {
            launcher.showMessage(tr("Pick a server from the list or type its IP first."));
            return;
        }
        launcher.joinServer();
    });
    connect(runGame, &QAbstractButton::clicked, &launcher, [&launcher] { launcher.runGame(); });

    // Idle resets: mouse moves over the captions and buttons, moves and keys in the fields, and a press
    // on the port's caption.
    for (QWidget *w :
         std::initializer_list<QWidget *>{ipLabel, passLabel, m_spectatorBox, m_rememberBox,
                                          m_addServerButton, m_deleteServerButton, join, serverInfo, runGame})
        kit.watch(w, WindowKit::MouseMove);
    for (QLineEdit *e : {ip, port, pass})
        kit.watch(e, WindowKit::MouseMove | WindowKit::KeyPress);
    kit.watch(portLabel, WindowKit::MousePress);
}

} // namespace mainwindow
