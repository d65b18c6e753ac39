/*
 * Edits the game's 36 taunts in a window of text fields and writes them back to taunts.txt. The
 * constructor builds the controls and then loads the file; saving gathers the field texts,
 * serialises them against the lines as read, and hands the bytes to the saver. Two records go with
 * the fields: the raw lines last read or written, and the text each field showed then. Comparing a
 * field with the second tells whether the player edited it, and so whether the raw bytes can be
 * reused.
 */
#include "tools/TauntEditor.h"

#include "core/GameSetup.h"
#include "platform/AtomicFile.h"
#include "platform/WinePaths.h"
#include "tools/GamePaths.h"
#include "widgets/CaptionFit.h"
#include "widgets/SidebarStyle.h"
#include "widgets/WindowKit.h"
#include "widgets/XPButton.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

using namespace Qt::Literals::StringLiterals;
using widgets::WindowKit;

namespace tools {

namespace {

// Layout in twips.
constexpr int kWidth = 8040;
constexpr int kHeight = 6240;
// The sizes fit tightly: row 17 starts at 840 + 17 * 270 = 5430 and ends at 5685, just above the
// notice at 5700, and the right column ends at 4140 + 1260 + 2580 = 7980 of 8040.
constexpr int kFirstRowTop = 840;
constexpr int kRowStep = 270;
constexpr int kRowsPerColumn = 18;
constexpr int kLabelWidth = 1260; // "Alt + 0 =" with room for a longer language's words
constexpr int kFieldWidth = 2580;
constexpr int kFieldHeight = 255;
constexpr int kColumnLeft[2] = {180, 4140};

} // namespace

TauntEditor::TauntEditor(core::GameSetup &game, WindowKit &kit, QWidget *parent, platform::FileSaver save)
    : ToolWindow(parent), m_game(game), m_save(std::move(save))
{
    // With no saver given, the default is filled in here, so saveClicked can call m_save without
    // testing it.
    if (!m_save)
        m_save = [](const QString &path, const QByteArray &bytes, QString *error) {
            return platform::writeFileAtomically(path, bytes, error);
        };
    setObjectName(u"taeditor"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    widgets::style::applyToolFields(this);
    setDraggable(true);
    // The window talks to the state on every click; it cannot outlive it.
    connect(&m_game, &QObject::destroyed, this, &QWidget::close);
    setWindowTitle(tr("Taunt Editor"));
    resizeTwips(kWidth, kHeight);
    setFrame(Frame::Inset, widgets::style::toolFrameLine());
    kit.watch(this, WindowKit::MouseMove);

    m_title = makeLabel(u"Label1"_s, u"\n"_s + tr("Taunt Editor"));
    QFont titleFont = m_title->font();
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    placeTwips(m_title, 240, 60, 4800, 600);
    kit.watch(m_title, WindowKit::MouseMove);

    // The first 18 taunts fill the left column and the rest the right one: taunt 20 gets column 20
    // / 18 = 1 and top 840 + 2 * 270 = 1380.
    for (int i = 0; i < kTauntCount; ++i) {
        const int column = i / kRowsPerColumn;
        const int top = kFirstRowTop + (i % kRowsPerColumn) * kRowStep;
        QLabel *label = makeLabel(u"TauntLabel_"_s + QString::number(i), tauntLabel(i));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        placeTwips(label, kColumnLeft[column], top, kLabelWidth - 60, kFieldHeight);

        auto *field = new QLineEdit(this);
        field->setObjectName(u"Taunt_"_s + QString::number(i));
        field->setAccessibleName(tauntLabel(i));
        label->setBuddy(field);
        placeTwips(field, kColumnLeft[column] + kLabelWidth, top, kFieldWidth, kFieldHeight);
        kit.watch(field, WindowKit::MouseMove | WindowKit::KeyPress);
        m_tauntFields[static_cast<std::size_t>(i)] = field;
    }

    m_notice = makeLabel(u"saved"_s, QString());
    m_notice->setWordWrap(true);
    placeTwips(m_notice, 240, 5700, 5400, 420);

    m_saveButton = makeButton(u"kaydet"_s, tr("Save", "write the taunts to the file"));
    placeTwips(m_saveButton, 6480, 5760, 1260, 330);
    connect(m_saveButton, &QAbstractButton::clicked, this, &TauntEditor::saveClicked);
    kit.watch(m_saveButton, WindowKit::MouseMove);

    m_closeButton = makeCloseButton();
    placeTwips(m_closeButton, 7500, 120, 270, 270);
    kit.watch(m_closeButton, WindowKit::MouseMove);

    m_noticeTimer.setParent(this); // found by name like any other control
    m_noticeTimer.setObjectName(u"Timer1"_s);
    m_noticeTimer.setSingleShot(true);
    m_noticeTimer.setInterval(kNoticeMs);
    connect(&m_noticeTimer, &QTimer::timeout, m_notice, &QLabel::clear);

    // Loading comes last because it fills the fields, may write a notice and may disable Save, all
    // of which must exist by then.
    load();
}

void TauntEditor::load()
{
    const QString windowsPath = tauntsPath(m_game.gameLocation());
    if (windowsPath.isEmpty()) {
        // Without Varnok.exe in the location there is no game folder to speak of: touch nothing.
        m_saveButton->setEnabled(false);
        setNotice(tr("The game location does not end in Varnok.exe, so taunts.txt cannot be found. "
                     "Set the game location first."));
        return;
    }
    m_path = platform::nativePathFromWindows(windowsPath, m_game.wine());

    QFile file(m_path);
    if (!file.exists()) {
        setNotice(tr("taunts.txt was not found beside the game; Save creates it."));
    } else if (!file.open(QIODevice::ReadOnly)) {
        // Saving now would replace taunts the player cannot see.
        m_saveButton->setEnabled(false);
        setNotice(tr("Cannot read taunts.txt: %1", "%1: why, from the system").arg(file.errorString()));
    } else {
        m_readLines = parseTaunts(file.readAll());
        if (m_readLines.count < kTauntCount) {
            setNotice(tr("taunts.txt has %1 of %2 lines; the other fields start empty.")
                          .arg(QLocale().toString(m_readLines.count), QLocale().toString(kTauntCount)));
        }
    }

    // A missing or unreadable file leaves m_readLines without lines, so the fields are set to
    // empty text. m_shown is taken back from the field, not from the line, since saveClicked
    // compares it with what the field returns.
    for (int i = 0; i < kTauntCount; ++i) {
        QLineEdit *field = tauntField(i);
        field->setText(m_readLines.text(i));
        m_shown[static_cast<std::size_t>(i)] = field->text();
    }
}

void TauntEditor::saveClicked()
{
    // An empty path means load found no game folder; a disabled button alone does not stop a
    // direct call of this public slot.
    if (m_path.isEmpty())
        return;

    std::array<QString, kTauntCount> texts;
    for (int i = 0; i < kTauntCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const QString now = tauntField(i)->text();
        // A field can show a read line slightly differently (a lone LF, say); untouched, the line
        // goes back exactly as it was read.
        texts[at] = now == m_shown[at] ? m_readLines.text(i) : now;
    }

    const SerialisedTaunts out = serialiseTaunts(m_readLines, texts);
    QString error;
    if (!m_save(m_path, out.bytes, &error)) {
        // A timer still running from a save one second ago would wipe this error after two more
        // seconds, so it is stopped and the message stays.
        m_noticeTimer.stop();
        setNotice(tr("Not saved: %1. taunts.txt was left as it was.", "%1: why, from the system").arg(error));
        return;
    }

    // What the file now holds is the new starting point; an edited field shows what was stored.
    m_readLines = parseTaunts(out.bytes);
    for (int i = 0; i < kTauntCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Only edited fields are set again, since setText would also reset the cursor and undo
        // history of the others. Renewing m_shown makes the next Save treat a field as unedited
        // until it changes again.
        if (tauntField(i)->text() != m_shown[at])
            tauntField(i)->setText(m_readLines.text(i));
        m_shown[at] = tauntField(i)->text();
    }
    setNotice(out.lossy ? tr("Saved. Characters taunts.txt cannot hold were stored as \"?\".")
                        : tr("Saved."));
    m_noticeTimer.start();
}

// Starts no timer, so a message stays until another replaces it; only a successful save adds the
// countdown that clears it.
void TauntEditor::setNotice(const QString &text)
{
    m_notice->setText(text);
    widgets::fitLabel(m_notice);
}

} // namespace tools
