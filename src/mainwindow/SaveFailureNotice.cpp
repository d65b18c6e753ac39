/*
 * Keeps the set of paths whose last save failed and turns each round of results into a label at
 * the foot of the parent window. report() updates the set first, then hides the label, leaves it
 * alone or rewrites it. A click only hides it: the set stays, so the same failure does not bring
 * it back.
 */
#include "mainwindow/SaveFailureNotice.h"

#include <QDir>
#include <QMouseEvent>

#include <algorithm>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

SaveFailureNotice::SaveFailureNotice(QWidget *window) : QLabel(window)
{
    setObjectName(u"saveFailureNotice"_s);
    // Paths come from the data folder's name: never read as rich text.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setMargin(4);
    setAutoFillBackground(true);
    setFrameShape(QFrame::Box);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xFF, 0xF4, 0xCE));
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    setToolTip(tr("Click to hide"));
    hide();
}

void SaveFailureNotice::report(const QStringList &written, const QStringList &failed)
{
    // Successes go first, so a path in both lists ends up failing and counts as news.
    for (const QString &path : written)
        m_failing.remove(path);
    QStringList news;
    for (const QString &path : failed) {
        if (!m_failing.contains(path))
            news << path;
        m_failing.insert(path);
    }
    if (m_failing.isEmpty()) {
        hide();
        return;
    }
    if (news.isEmpty())
        return; // told already: a notice at every typing pause would only be in the way
    for (const QString &path : news)
        std::fprintf(stderr, "kestrun: Cannot write %s\n", qUtf8Printable(QDir::toNativeSeparators(path)));
    // The text names every failing file: if a was failing and b is new, both appear.
    QStringList shown;
    for (const QString &path : failingFiles())
        shown << QDir::toNativeSeparators(path);
    setText(tr("Cannot write %1. What you typed stays here and is saved again at your next change.")
                .arg(shown.join(u", "_s)));
    setAccessibleName(text());
    // Comes after setText, because the wrapped height depends on the text.
    place();
    show();
    raise();
}

QStringList SaveFailureNotice::failingFiles() const
{
    // QSet has no fixed order; sorting keeps the wording stable.
    QStringList files(m_failing.cbegin(), m_failing.cend());
    std::sort(files.begin(), files.end());
    return files;
}

void SaveFailureNotice::mousePressEvent(QMouseEvent *event)
{
    hide();
    event->accept();
}

void SaveFailureNotice::place()
{
    const QWidget *window = parentWidget();
    if (!window)
        return;
    const int width = window->width();
    const int height = heightForWidth(width);
    // In a window 600 high, a label 40 high starts at 560.
    setGeometry(0, window->height() - height, width, height > 0 ? height : sizeHint().height());
}
