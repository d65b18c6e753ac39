/*
 * Finds caption faults in a window by walking the widgets below a root. The three public functions
 * share one list of controls that are visible and have text: one measures each caption against the
 * room it has, one looks for text without the mark of the pseudo-translation, one groups captions
 * by mnemonic letter. An empty result means nothing was found. Sizes are read as they are at the
 * call, so the window must be laid out first.
 */
#include "CaptionCheck.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextDocument>

using namespace Qt::Literals::StringLiterals;

namespace testsupport {

namespace {

// Drops a single '&' and keeps one of a doubled pair, as Qt draws them. After a removal the second
// '&' of a pair has moved into the gap and the search resumes behind it: "Save && &Exit" becomes
// "Save & Exit".
QString withoutMnemonic(const QString &caption)
{
    QString text = caption;
    for (qsizetype i = text.indexOf(u'&'); i >= 0 && i < text.size(); i = text.indexOf(u'&', i + 1))
        text.remove(i, 1);
    return text;
}

QChar mnemonicOf(const QString &caption)
{
    // The step of 2 jumps over an escaped "&&", whose second '&' would otherwise pass for the
    // start of a mnemonic. A lone '&' at the end gives none.
    for (qsizetype i = caption.indexOf(u'&'); i >= 0 && i + 1 < caption.size();
         i = caption.indexOf(u'&', i + 2)) {
        if (caption.at(i + 1) != u'&')
            return caption.at(i + 1).toLower();
    }
    return QChar();
}

// The caption a control shows, or nothing for one without text.
QString captionOf(const QWidget *w)
{
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text();
    if (auto *g = qobject_cast<const QGroupBox *>(w))
        return g->title();
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    return QString();
}

QList<const QWidget *> shownControls(const QWidget *root)
{
    QList<const QWidget *> shown;
    const QList<QWidget *> all = root->findChildren<QWidget *>();
    for (const QWidget *w : all) {
        // isVisibleTo() asks whether the control would show once root does, so a root not yet on
        // screen can be checked too.
        if (w->isVisibleTo(root) && !captionOf(w).isEmpty())
            shown.append(w);
    }
    return shown;
}

QString describe(const QWidget *w, const QString &why)
{
    return (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName()) +
           u" \""_s + captionOf(w) + u"\": "_s + why;
}

// The widest line of `text` against `room`; a reason when it is wider.
QString tooWide(const QFontMetrics &fm, const QString &text, int room)
{
    int widest = 0;
    for (const QString &line : text.split(u'\n'))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest > room ? u"needs %1 px, has %2"_s.arg(widest).arg(room) : QString();
}

QString buttonProblem(const QAbstractButton *b)
{
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox *>(b))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton *>(b))
        contents = QStyle::SE_RadioButtonContents;
    // The indicator of a check box or radio button takes part of the widget, so the style is asked
    // for the room left to the text.
    const QRect room = b->style()->subElementRect(contents, &option, b);
    return tooWide(b->fontMetrics(), withoutMnemonic(b->text()), room.width());
}

QString labelProblem(const QLabel *l)
{
    const QRect room = l->contentsRect();
    QString text = l->text();
    // Rich text is reduced to the words it shows, or its tags would count towards the width.
    if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument document;
        document.setDefaultFont(l->font());
        document.setHtml(text);
        text = document.toPlainText();
    }
    if (l->wordWrap()) {
        const int needed = l->heightForWidth(room.width());
        return needed > room.height() ? u"needs %1 px of height, has %2"_s.arg(needed).arg(room.height())
                                      : QString();
    }
    // QLabel treats '&' as a mnemonic only when it has a buddy; otherwise the character is drawn
    // and takes room.
    return tooWide(l->fontMetrics(), l->buddy() ? withoutMnemonic(text) : text, room.width());
}

QString groupBoxProblem(const QGroupBox *g)
{
    QStyleOptionGroupBox option;
    option.initFrom(g);
    option.text = g->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = g->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, g);
    // QRect::right() is the last column inside: in a box 200 wide, a label starting at 8 with
    // width 192 ends at 199 and fits, while width 193 ends at 200 and is reported.
    return label.left() < 0 || label.right() >= g->width()
               ? u"title needs %1 px, the box is %2 wide"_s.arg(label.width()).arg(g->width())
               : QString();
}

} // namespace

QStringList captionsCutOff(const QWidget *root)
{
    QStringList problems;
    for (const QWidget *w : shownControls(root)) {
        QString why;
        if (auto *b = qobject_cast<const QAbstractButton *>(w))
            why = buttonProblem(b);
        else if (auto *l = qobject_cast<const QLabel *>(w))
            why = labelProblem(l);
        else if (auto *g = qobject_cast<const QGroupBox *>(w))
            why = groupBoxProblem(g);
        // Tested only when the text itself fits, so a control is reported at most once. geometry()
        // is in the parent's coordinates, hence the parent's rect().
        if (why.isEmpty() && w->parentWidget() && !w->parentWidget()->rect().contains(w->geometry()))
            why = u"reaches out of its parent"_s;
        if (!why.isEmpty())
            problems.append(describe(w, why));
    }
    return problems;
}

QStringList captionsNotPseudoTranslated(const QWidget *root)
{
    QStringList left;
    const auto hasLetter = [](const QString &text) {
        return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
    };
    // A leading '[' counts as the mark of a translated text. Text without a letter, such as "100",
    // has nothing to translate and passes.
    if (hasLetter(root->windowTitle()) && !root->windowTitle().startsWith(u'['))
        left.append(u"window title \""_s + root->windowTitle() + u'"');
    for (const QWidget *w : shownControls(root)) {
        const QString text = captionOf(w).trimmed();
        if (hasLetter(text) && !text.startsWith(u'['))
            left.append(describe(w, u"not translated"_s));
    }
    return left;
}

QStringList repeatedMnemonics(const QWidget *root)
{
    QMap<QChar, QStringList> users;
    for (const QWidget *w : shownControls(root)) {
        // The key is in lower case, so "&Load" and "&leave" both land under 'l'.
        if (const QChar key = mnemonicOf(captionOf(w)); !key.isNull())
            users[key].append(w->objectName());
    }
    QStringList repeated;
    for (auto it = users.cbegin(); it != users.cend(); ++it) {
        if (it.value().size() > 1)
            repeated.append(QString(it.key()) + u": "_s + it.value().join(u", "_s));
    }
    return repeated;
}

} // namespace testsupport
