/*
 * Loads the 36 taunts into fields, lets the player change them, and writes the whole file again on
 * Save. Opening goes through s_open, which keeps one window to bring forward; the constructor lays
 * out the controls and calls Form_Load, which finds the path and fills the fields. kaydet_Click
 * relies on m_read and m_shown from that load and renews both after a successful write, so the
 * next save starts from what was last written.
 */
#include "tools/taeditor.h"

#include "core/KestrunState.h"
#include "platform/AtomicFile.h"
#include "platform/WinePaths.h"
#include "tools/GamePaths.h"
#include "widgets/XPButton.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

using namespace Qt::Literals::StringLiterals;
using tools::kTauntCount;

namespace {

// Layout in twips.
constexpr int kWidth = 8040;
constexpr int kHeight = 6240;
// Fields 255 high in steps of 270 leave 15 twips between rows, and the left column ends at 180 +
// 900 + 2700 = 3780, clear of the right one at 4140.
constexpr int kFirstRowTop = 840;
constexpr int kRowStep = 270;
constexpr int kRowsPerColumn = 18;
constexpr int kLabelWidth = 900;
constexpr int kFieldWidth = 2700;
constexpr int kFieldHeight = 255;
constexpr int kColumnLeft[2] = {180, 4140};

// A QPointer, because the window deletes itself on closing; a plain pointer would stay non-null
// and the next open would use a dead window.
QPointer<taeditor> s_open;

} // namespace

taeditor *taeditor::open(KestrunState &state, QWidget *parent)
{
    const bool isNew = !s_open;
    if (isNew)
        s_open = new taeditor(state, parent);
    bringForward(s_open, isNew);
    return s_open;
}

taeditor::taeditor(KestrunState &state, QWidget *parent) : ToolWindow(parent), m_state(state)
{
    setObjectName(u"taeditor"_s);
    // The window talks to the state on every click; it cannot outlive it.
    connect(&m_state, &QObject::destroyed, this, &QWidget::close);
    setWindowTitle(u"Taunt Editor"_s);
    resizeTwips(kWidth, kHeight);
    m_state.watchActivity(this, KestrunState::MouseMove);

    m_title = makeLabel(u"Label1"_s, u"\nTaunt Editor"_s);
    QFont titleFont = m_title->font();
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    placeTwips(m_title, 240, 60, 4800, 600);
    m_state.watchActivity(m_title, KestrunState::MouseMove);

    // Taunt 17 ends the left column and 18 starts the right one at the top; taunt 35 lands in row
    // 17, at 840 + 17 * 270 = 5430.
    for (int i = 0; i < kTauntCount; ++i) {
        const int column = i / kRowsPerColumn;
        const int top = kFirstRowTop + (i % kRowsPerColumn) * kRowStep;
        QLabel *label = makeLabel(u"TauntLabel_"_s + QString::number(i), tools::tauntLabel(i));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        placeTwips(label, kColumnLeft[column], top, kLabelWidth - 60, kFieldHeight);

        auto *field = new QLineEdit(this);
        field->setObjectName(u"Taunt_"_s + QString::number(i));
        field->setAccessibleName(tools::tauntLabel(i));
        label->setBuddy(field);
        placeTwips(field, kColumnLeft[column] + kLabelWidth, top, kFieldWidth, kFieldHeight);
        m_state.watchActivity(field, KestrunState::MouseMove | KestrunState::KeyPress);
        m_taunt[static_cast<std::size_t>(i)] = field;
    }

    m_saved = makeLabel(u"saved"_s, QString());
    m_saved->setWordWrap(true);
    placeTwips(m_saved, 240, 5700, 5400, 420);

    m_kaydet = makeButton(u"kaydet"_s, u"Save"_s);
    placeTwips(m_kaydet, 6480, 5760, 1260, 330);
    connect(m_kaydet, &XPButton::Click, this, &taeditor::kaydet_Click);
    m_state.watchActivity(m_kaydet, KestrunState::MouseMove);

    m_kapat = makeCloseButton();
    placeTwips(m_kapat, 7500, 120, 270, 270);
    m_state.watchActivity(m_kapat, KestrunState::MouseMove);

    m_timer1.setParent(this); // found by name like any other control
    m_timer1.setObjectName(u"Timer1"_s);
    m_timer1.setSingleShot(true);
    m_timer1.setInterval(kNoticeMs);
    connect(&m_timer1, &QTimer::timeout, this, &taeditor::Timer1_Timer);

    // Runs last, as it needs the fields, the notice label and the Save button, and the window size
    // for the frame lines.
    Form_Load();
}

void taeditor::Form_Load()
{
    const QString windowsPath = tools::tauntsPath(m_state.gameLocation());
    if (windowsPath.isEmpty()) {
        // Without Varnok.exe in the location there is no game folder to speak of: touch nothing.
        m_kaydet->setEnabled(false);
        setNotice(u"The game location does not end in Varnok.exe, so taunts.txt cannot be found. "
                  "Set the game location first."_s);
        // This early return skips the end of the method, so the frame is laid here too.
        layFrameLines();
        return;
    }
    // m_path is set even when no file exists yet, which is what lets Save create it.
    m_path = platform::nativePathFromWindows(windowsPath, m_state.wine());

    QFile file(m_path);
    if (!file.exists()) {
        setNotice(u"taunts.txt was not found beside the game; Save creates it."_s);
    } else if (!file.open(QIODevice::ReadOnly)) {
        // Saving now would replace taunts the player cannot see.
        m_kaydet->setEnabled(false);
        setNotice(u"Cannot read taunts.txt: "_s + file.errorString());
    } else {
        m_read = tools::parseTaunts(file.readAll());
        if (m_read.count < kTauntCount) {
            setNotice(u"taunts.txt has "_s + QString::number(m_read.count) +
                      u" of 36 lines; the other fields start empty."_s);
        }
    }

    // For a file of 20 lines, fields 20 to 35 are set to empty text. The field's own text is
    // remembered because kaydet_Click compares with that.
    for (int i = 0; i < kTauntCount; ++i) {
        QLineEdit *field = Taunt(i);
        field->setText(m_read.text(i));
        m_shown[static_cast<std::size_t>(i)] = field->text();
    }
    layFrameLines();
}

void taeditor::kaydet_Click()
{
    // The path stays empty when the game folder is unknown, so there is nothing to write to.
    if (m_path.isEmpty())
        return;

    std::array<QString, kTauntCount> texts;
    for (int i = 0; i < kTauntCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const QString now = Taunt(i)->text();
        // A field can show a read line slightly differently (a lone LF, say); untouched, the line
        // goes back exactly as it was read.
        texts[at] = now == m_shown[at] ? m_read.text(i) : now;
    }

    const tools::SerialisedTaunts out = tools::serialiseTaunts(m_read, texts);
    QString error;
    if (!platform::writeFileAtomically(m_path, out.bytes, &error)) {
        // An earlier successful save may have left the timer running; it would clear this message
        // too early.
        m_timer1.stop();
        setNotice(u"Not saved: "_s + error + u". taunts.txt was left as it was."_s);
        return;
    }

    // What the file now holds is the new starting point; an edited field shows what was stored.
    m_read = tools::parseTaunts(out.bytes);
    for (int i = 0; i < kTauntCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // An edited field may differ from what was stored, for instance after a character became
        // "?", so it is set to the stored text; the others are left alone.
        if (Taunt(i)->text() != m_shown[at])
            Taunt(i)->setText(m_read.text(i));
        m_shown[at] = Taunt(i)->text();
    }
    setNotice(out.lossy ? u"Saved. Characters taunts.txt cannot hold were stored as \"?\"."_s : u"Saved."_s);
    // Only success starts the countdown; notices from loading and from a failed save stay until
    // replaced.
    m_timer1.start();
}

void taeditor::Timer1_Timer()
{
    m_saved->clear();
}

void taeditor::setNotice(const QString &text)
{
    m_saved->setText(text);
}
