#pragma once

#include <QCoreApplication>
#include <QLineEdit>
#include <QList>
#include <QStringView>
#include <QWidget>

#include <span>

class QCheckBox;
class QLabel;
class QTimer;
class XPButton;

namespace mainwindow {

// A text of a section's table as written in the source (English), with the translators'
// disambiguation. Written with QT_TRANSLATE_NOOP(3) so the translation tools find it; translated where
// the control is placed, in the context of the section that owns the table.
struct ControlText
{
    const char *source = nullptr;
    const char *disambiguation = nullptr;
    // False for a symbol or a value that is shown as it stands in every language.
    bool translatable = true;

    bool isEmpty() const { return !source || !*source; }
    QString english() const { return QString::fromUtf8(source); }
    QString translated(const char *context) const
    {
        if (isEmpty())
            return QString();
        return translatable ? QCoreApplication::translate(context, source, disambiguation) : english();
    }
};

// A text shown the same in every language: a symbol, a placeholder replaced at load.
constexpr ControlText verbatim(const char *text)
{
    return {text, nullptr, false};
}

// One control of a sidebar section as the player meets it. The rectangle is in twips on the whole
// sidebar (the section moves it into its own band); a width of 0 sizes a label to its text. Each text
// a person reads is written here and nowhere else.
struct ControlEntry
{
    QStringView objectName;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // A label's, box's or button's text; a field's text before anything is loaded into it (a value,
    // never translated).
    ControlText caption;
    ControlText toolTip;
    // Empty: screen readers get the caption (blanks trimmed) or, for a field, its tool tip.
    ControlText accessibleName;
};

// The row of `table` for `objectName`; a name the table lacks stops the build when used in a constant
// expression.
constexpr const ControlEntry &entryOf(std::span<const ControlEntry> table, QStringView objectName)
{
    for (const ControlEntry &entry : table) {
        if (entry.objectName == objectName)
            return entry;
    }
    throw "no control of that name in the table";
}

// A horizontal band of the sidebar that builds and owns its controls from one table. It lies over the
// sidebar's background without painting, so the separators drawn by the window show through, and the
// pointer over its empty parts is the sidebar's background.
class SidebarSection : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SidebarSection)
public:
    // The sidebar's design-time size.
    static constexpr int kSidebarWidthTwips = 2880;
    static constexpr int kSidebarHeightTwips = 10860;
    static constexpr int kFieldHeightTwips = 240;

    // The band from `topTwips`, `heightTwips` high, across the whole sidebar.
    SidebarSection(QWidget *sidebar, int topTwips, int heightTwips, std::span<const ControlEntry> table);

    // The section's focusable controls in table order: the order Tab goes through them.
    virtual QList<QWidget *> tabOrder() const;
    // A rectangle in twips on the sidebar, in this section's pixels.
    QRect local(int left, int top, int width, int height) const;

protected:
    const ControlEntry &entry(QStringView objectName) const;
    // `text` of this section's table in the player's language.
    QString translated(const ControlText &text) const;
    QLabel *label(QStringView objectName);
    QLineEdit *field(QStringView objectName);
    QCheckBox *box(QStringView objectName);
    XPButton *button(QStringView objectName);
    QTimer *timer(QStringView objectName, int intervalMs);

private:
    void takeEntry(QWidget *control, const ControlEntry &entry);

    std::span<const ControlEntry> m_table;
    QList<QWidget *> m_built; // in table order
};

// Keeps a text field and a value of the program state alike, each way: typing sets the value, a new
// value (loaded, or set elsewhere) shows in the field.
template <typename State, typename Setter, typename Changed>
void mirrorField(QLineEdit *edit, State &state, Setter setter, Changed changed)
{
    QObject::connect(edit, &QLineEdit::textChanged, &state,
                     [&state, setter](const QString &text) { (state.*setter)(text); });
    QObject::connect(&state, changed, edit, [edit](const QString &text) {
        if (edit->text() != text)
            edit->setText(text);
    });
}

// Whether `widget` is the sidebar's background: nothing, or the empty part of a section.
bool isBackground(const QWidget *widget);

// Makes the caption of a button, check box or label fit its control, since a longer language has no
// more room than English: a centred label first widens about its centre as far as its parent allows,
// then the font shrinks a step at a time, to no less than 60 %. A label sized to its text may grow up to
// its parent's right edge. Called again after each change of the caption; a shorter one gets its full
// size back.
void fitCaption(QWidget *control);

} // namespace mainwindow
