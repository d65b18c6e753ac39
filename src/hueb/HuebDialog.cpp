#include "hueb/HuebDialog.h"

#include "hueb/DialogUnits.h"
#include "hueb/HuebServices.h"

#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace hueb {

namespace {

// Every control is placed in dialog units, named for tests and automation, and carries its dialog
// item id so it can be matched with the original resource layout.
template <typename W>
W *place(W *w, const DialogUnits &du, const char *name, int id, QRect unitsRect, const QString &accessible)
{
    w->setObjectName(QLatin1String(name));
    if (id)
        w->setProperty("dialogItemId", id);
    // Positions convert from the dialog's own origin, then become relative to the parent, so a
    // control inside a group lands on the same pixel as it would beside it.
    const QRect absolute = du.rect(unitsRect.x(), unitsRect.y(), unitsRect.width(), unitsRect.height());
    const QWidget *parent = w->parentWidget();
    const QWidget *dialog = w->window();
    w->setGeometry(absolute.translated(
        -(parent && parent != dialog ? parent->mapTo(dialog, QPoint(0, 0)) : QPoint(0, 0))));
    w->setAccessibleName(accessible);
    return w;
}

// A text and the note that tells its translator which sense is meant.
struct TranslatableText
{
    const char *source;
    const char *comment;
};

// What the player reads of a caption: the mnemonic's '&' takes no room.
QString shownText(const QString &caption)
{
    QString text = caption;
    for (qsizetype i = text.indexOf(u'&'); i >= 0 && i < text.size(); i = text.indexOf(u'&', i + 1))
        text.remove(i, 1);
    return text;
}

// A caption a little too long for its place gets a smaller font, down to about four fifths of the
// dialog's, rather than being cut.
void shrinkFontUntil(QWidget *w, const QString &text, const std::function<int()> &room)
{
    const qreal smallest = w->font().pointSizeF() * 0.8;
    QFont font = w->font();
    while (QFontMetrics(font).horizontalAdvance(text) > room() && font.pointSizeF() - 0.5 >= smallest) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        w->setFont(font);
    }
}

// A label keeps its width from the layout when its text fits there; a longer one grows up to
// `maxWidth` away from its anchored side, and only then shrinks.
void fitLabel(QLabel *label, int maxWidth, Qt::Alignment anchor)
{
    const QString text = label->text();
    const int needed = label->fontMetrics().horizontalAdvance(text);
    if (needed <= label->width())
        return;
    const QRect r = label->geometry();
    const int width = std::min(needed, maxWidth);
    label->setAlignment(anchor | Qt::AlignVCenter);
    label->setGeometry(anchor & Qt::AlignRight ? QRect(r.right() + 1 - width, r.y(), width, r.height())
                                               : QRect(r.x(), r.y(), width, r.height()));
    shrinkFontUntil(label, text, [label] { return label->contentsRect().width(); });
}

// The room a push button gives its text, as the style draws it.
int buttonTextRoom(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
}

void fitButtonCaption(QPushButton *button)
{
    shrinkFontUntil(button, shownText(button->text()), [button] { return buttonTextRoom(button); });
}

} // namespace

Swatch::Swatch(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAutoFillBackground(true);
    setColour(0);
}

void Swatch::setColour(ColorRef colour)
{
    m_colour = colour;
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(redOf(colour), greenOf(colour), blueOf(colour)));
    setPalette(p);
    update();
}

HuebDialog::HuebDialog(HuebState &state, HuebServices &services, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_state(state), m_services(services)
{
    setObjectName(u"HuebDialog"_s);
    setWindowTitle(tr("Huebrush v2.5", "the program's name and version"));
    setWindowIcon(huebIcon());
    setFont(DialogUnits::dialogFont());
    const DialogUnits du(font());
    setFixedSize(du.x(217), du.y(207));

    // Built in the resource's order, which is also the Tab order.
    const QRect fileGroup(5, 5, 205, 30);
    auto *grpFile = place(new QGroupBox(tr("&Varnok configuration file"), this), du, "grpConfigFile", 0,
                          fileGroup, tr("Varnok configuration file"));
    m_path = place(new QLineEdit(grpFile), du, "txtConfigPath", 1002, QRect(10, 15, 140, 14),
                   tr("Varnok configuration file"));
    m_path->setMaxLength(kMaxPathLength);
    // "..." is a sign rather than a word; what the button does is in its accessible name.
    auto *browse = place(new QPushButton(u"..."_s, grpFile), du, "btnBrowse", 1003, QRect(155, 15, 15, 14),
                         tr("Browse for the configuration file"));
    browse->setAccessibleDescription(tr("Locate the Varnok configuration file"));
    auto *load = place(new QPushButton(tr("&Load", "read the colours from the file"), grpFile), du, "btnLoad",
                       1025, QRect(175, 15, 30, 14), tr("Load", "read the colours from the file"));
    fitButtonCaption(load);

    const QRect colourGroup(5, 40, 205, 90);
    auto *grpColours = place(new QGroupBox(tr("&Player colors"), this), du, "grpPlayerColors", 0, colourGroup,
                             tr("Player colors"));
    struct Row
    {
        TranslatableText label;
        const char *pickName;
        const char *labelName;
        int labelWidth;
        const char *swatchName;
        int swatchId;
        const char *buttonName;
        int buttonId;
        HuebState::ColourIndex index;
    };
    static constexpr Row kRows[] = {
        {QT_TRANSLATE_NOOP3("hueb::HuebDialog", "Skin", "the colour of the player's skin"),
         QT_TRANSLATE_NOOP("hueb::HuebDialog", "Pick the skin colour"), "lblSkin", 15, "swatchSkin", 1012,
         "btnSkinColor", 1007, HuebState::Skin},
        {QT_TRANSLATE_NOOP3("hueb::HuebDialog", "Main", "the player's main colour: the shirt"),
         QT_TRANSLATE_NOOP("hueb::HuebDialog", "Pick the main colour"), "lblMain", 16, "swatchMain", 1013,
         "btnMainColor", 1008, HuebState::Main},
        {QT_TRANSLATE_NOOP3("hueb::HuebDialog", "Pants", "the colour of the player's trousers"),
         QT_TRANSLATE_NOOP("hueb::HuebDialog", "Pick the pants colour"), "lblPants", 19, "swatchPants", 1014,
         "btnPantsColor", 1010, HuebState::Pants},
        {QT_TRANSLATE_NOOP3("hueb::HuebDialog", "Hair", "the colour of the player's hair"),
         QT_TRANSLATE_NOOP("hueb::HuebDialog", "Pick the hair colour"), "lblHair", 14, "swatchHair", 1015,
         "btnHairColor", 1011, HuebState::Hair},
    };
    int top = 50;
    for (const Row &row : kRows) {
        const QString caption = tr(row.label.source, row.label.comment);
        auto *label = place(new QLabel(caption, grpColours), du, row.labelName, 0,
                            QRect(10, top + 5, row.labelWidth, 8), caption);
        // A longer word may take the room up to the swatch, then the font gets smaller.
        fitLabel(label, du.x(24), Qt::AlignLeft);
        m_swatches[row.index] =
            place(new Swatch(grpColours), du, row.swatchName, row.swatchId, QRect(35, top, 150, 15), caption);
        auto *pick = place(new QPushButton(u"..."_s, grpColours), du, row.buttonName, row.buttonId,
                           QRect(190, top, 15, 14), tr(row.pickName));
        const HuebState::ColourIndex index = row.index;
        connect(pick, &QPushButton::clicked, this, [this, index] { onPickColour(index); });
        top += 20;
    }

    const QRect visibilityGroup(5, 135, 205, 45);
    auto *grpVisibility = place(new QGroupBox(tr("Skin &visibility"), this), du, "grpVisibility", 0,
                                visibilityGroup, tr("Skin visibility"));
    m_visibility = place(new QSlider(Qt::Horizontal, grpVisibility), du, "sldVisibility", 1009,
                         QRect(10, 145, 195, 20), tr("Skin visibility"));
    m_visibility->setRange(0, 255);
    m_visibility->setTickPosition(QSlider::TicksAbove);
    m_visibility->setTickInterval(15);
    m_visibility->setSingleStep(1);
    m_visibility->setPageStep(51); // a fifth of the range, as the trackbar pages
    // The two words mark the slider's ends: each may grow toward the middle, not past it.
    auto *visible = place(new QLabel(tr("Visible"), grpVisibility), du, "lblVisible", 0,
                          QRect(10, 165, 21, 8), tr("Visible"));
    fitLabel(visible, du.x(95), Qt::AlignLeft);
    auto *invisible = place(new QLabel(tr("Invisible"), grpVisibility), du, "lblInvisible", 0,
                            QRect(180, 165, 26, 8), tr("Invisible"));
    fitLabel(invisible, du.x(95), Qt::AlignRight);

    auto *apply =
        place(new QPushButton(tr("&Apply", "write the colours into the file"), this), du, "btnApply", 1004,
              QRect(30, 185, 50, 14), tr("Apply", "write the colours into the file"));
    auto *about =
        place(new QPushButton(tr("A&bout"), this), du, "btnAbout", 1005, QRect(85, 185, 50, 14), tr("About"));
    auto *exit =
        place(new QPushButton(tr("E&xit"), this), du, "btnExit", 1006, QRect(140, 185, 50, 14), tr("Exit"));
    for (QPushButton *button : {apply, about, exit})
        fitButtonCaption(button);

    connect(browse, &QPushButton::clicked, this, &HuebDialog::onBrowse);
    connect(load, &QPushButton::clicked, this, &HuebDialog::onLoad);
    connect(apply, &QPushButton::clicked, this, &HuebDialog::onApply);
    connect(about, &QPushButton::clicked, this, [this] { m_services.showAbout(this); });
    // Exit, the close box and Escape all end the dialog the same way; the caller saves the path.
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);

    m_path->setText(m_state.path);
    m_path->setFocus();
    loadColours();
}

void HuebDialog::loadColours()
{
    const QByteArray skin = m_services.readValue(m_state.path, kSkinKey);
    const QByteArray main = m_services.readValue(m_state.path, kMainKey);
    const QByteArray hair = m_services.readValue(m_state.path, kHairKey);
    const QByteArray pants = m_services.readValue(m_state.path, kPantsKey);

    const SkinValue s = readSkin(skin);
    m_state.colours[HuebState::Skin] = s.colour;
    m_state.visibility = visibilityFromStored(s.stored);
    m_state.colours[HuebState::Main] = readColour(main);
    m_state.colours[HuebState::Hair] = readColour(hair);
    m_state.colours[HuebState::Pants] = readColour(pants);

    showColours();
    m_visibility->setValue(sliderFromVisibility(m_state.visibility));
}

void HuebDialog::showColours()
{
    for (size_t i = 0; i < m_swatches.size(); ++i)
        m_swatches[i]->setColour(m_state.colours[i]);
}

void HuebDialog::takePathFromEdit()
{
    m_state.path = m_path->text().left(kMaxPathLength);
}

namespace {

// What the player is told about a file the dialog cannot edit; empty for a good one.
QString fileProblemText(platform::IniFileCheck check)
{
    switch (check) {
    case platform::IniFileCheck::Ok:
        return QString();
    case platform::IniFileCheck::Missing:
        return HuebDialog::tr("The Varnok configuration file could not be found!");
    case platform::IniFileCheck::Unreadable:
        return HuebDialog::tr("The Varnok configuration file could not be read!");
    case platform::IniFileCheck::Utf16:
        return HuebDialog::tr(
            "The Varnok configuration file is saved as UTF-16 text. Save it as ANSI text to edit it here.");
    case platform::IniFileCheck::NotText:
        return HuebDialog::tr("The Varnok configuration file is not a text file!");
    case platform::IniFileCheck::TooLarge:
        return HuebDialog::tr("The Varnok configuration file is too large to be a configuration file!");
    }
    return QString();
}

} // namespace

void HuebDialog::onLoad()
{
    takePathFromEdit();
    // The colours still show what could be read (the defaults for a file that is not there).
    if (const QString problem = fileProblemText(m_services.checkFile(m_state.path)); !problem.isEmpty())
        m_services.message(this, QMessageBox::Warning, tr("Error"), problem);
    loadColours();
}

void HuebDialog::onBrowse()
{
    const std::optional<QString> chosen = m_services.browseFile(this, m_path->text());
    // A name that does not fit the edit box would be cut to a different file: treat it as no choice.
    if (!chosen || chosen->size() > kMaxPathLength)
        return;
    m_path->setText(*chosen);
}

void HuebDialog::onPickColour(HuebState::ColourIndex index)
{
    if (const std::optional<ColorRef> picked = m_services.pickColour(this, m_state.colours[index])) {
        m_state.colours[index] = *picked & 0xFFFFFF;
        m_swatches[index]->setColour(m_state.colours[index]);
    }
}

void HuebDialog::onApply()
{
    takePathFromEdit();
    m_state.visibility = visibilityFromSlider(m_visibility->value());

    const QList<std::pair<QByteArray, QByteArray>> values = {
        {kSkinKey, formatSkin(m_state.colours[HuebState::Skin], storedFromVisibility(m_state.visibility))},
        {kMainKey, formatColour(m_state.colours[HuebState::Main])},
        {kPantsKey, formatColour(m_state.colours[HuebState::Pants])},
        {kHairKey, formatColour(m_state.colours[HuebState::Hair])},
    };

    if (!m_services.fileExists(m_state.path)) {
        m_services.message(this, QMessageBox::Critical, tr("Error"),
                           tr("The Varnok configuration file could not be found!"));
        return;
    }
    // Appending a [Player] section to a binary, UTF-16 or huge file would damage what it is.
    if (const QString problem = fileProblemText(m_services.checkFile(m_state.path)); !problem.isEmpty()) {
        m_services.message(this, QMessageBox::Critical, tr("Error"), problem);
        return;
    }
    // One replacement: a failure leaves the player's four colours as they were, never half new.
    if (!m_services.writeValues(m_state.path, values)) {
        m_services.message(this, QMessageBox::Critical, tr("Error"),
                           tr("Could not write to the Varnok configuration file!"));
        return;
    }
    m_services.message(this, QMessageBox::Information, tr("Success"),
                       tr("Varnok configuration has been saved!\n"));
}

QIcon huebIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal s = size;
        // A painter's palette with four dabs: skin, main, pants, hair.
        p.setPen(QPen(QColor(90, 60, 30), s / 16));
        p.setBrush(QColor(222, 184, 135));
        p.drawEllipse(QRectF(s * 0.06, s * 0.12, s * 0.88, s * 0.76));
        const QColor dabs[4] = {QColor(240, 190, 150), QColor(200, 30, 30), QColor(30, 60, 200),
                                QColor(60, 40, 20)};
        const QPointF at[4] = {{0.28, 0.36}, {0.52, 0.26}, {0.74, 0.40}, {0.64, 0.64}};
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 4; ++i) {
            p.setBrush(dabs[i]);
            p.drawEllipse(QPointF(at[i].x() * s, at[i].y() * s), s * 0.1, s * 0.1);
        }
        p.setBrush(Qt::transparent);
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.drawEllipse(QPointF(s * 0.34, s * 0.66), s * 0.09, s * 0.09);
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

} // namespace hueb
