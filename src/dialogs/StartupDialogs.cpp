#include "dialogs/StartupDialogs.h"

#include "platform/InstanceLock.h"
#include "platform/Screen.h"
#include "platform/WinePaths.h"

#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace startup {

StartupServices desktopServices(platform::InstanceLock &lock, const platform::WineSettings &wine)
{
    StartupServices s;
    s.previousInstanceRunning = [&lock] { return !lock.tryLock(); };
    s.screenHeightTwips = [] {
        const QScreen *screen = QGuiApplication::primaryScreen();
        // Panels and docks keep their part of the screen: the sidebar has the rest.
        return screen ? platform::pixelsToTwipsY(screen->availableGeometry().height(), screen) : 0.0;
    };
    s.deviceScreenHeight = [] { return double(platform::deviceHeight()); };
    s.devicePixelRatio = [] {
        const QScreen *screen = QGuiApplication::primaryScreen();
        return screen ? screen->devicePixelRatio() : 1.0;
    };
    s.showMessage = [](const QString &text) {
        // Also on stderr, so a refusal is visible when the program was started from a script.
        std::fprintf(stderr, "kestrun: %s\n", qUtf8Printable(text));
        QMessageBox box(QMessageBox::NoIcon, kProgramTitle.toString(), text, QMessageBox::Ok);
        box.exec();
    };
    s.openFile = [wine](const OpenFileRequest &request) -> std::optional<QString> {
        const QString start = platform::dialogStartFolder(request.initialFolder, wine);
        QString filter = qtFileFilter(request.filter);
#ifndef Q_OS_WIN
        // "varnok.exe" and "VARNOK.EXE" are the same game file; the list shows the plain name.
        filter =
            filter.replace(u'(' + request.fileName + u')', u'(' + anyCasePattern(request.fileName) + u')');
#endif
        QFileDialog dialog(nullptr, request.title, start, filter);
        // Qt's own dialog, which has room for the line that says what is asked for.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setOption(QFileDialog::HideNameFilterDetails);
        if (auto *grid = qobject_cast<QGridLayout *>(dialog.layout())) {
            auto *hint = new QLabel(firstRunHint(start != QDir::homePath(), start), &dialog);
            hint->setObjectName(u"firstRunHint"_s);
            hint->setWordWrap(true);
            grid->addWidget(hint, grid->rowCount(), 0, 1, grid->columnCount());
        }
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.selectFile(request.fileName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
    };
    return s;
}

} // namespace startup
