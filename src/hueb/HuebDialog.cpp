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
    setWindowTitle(u"Huebrush v2.5"_s);
    setWindowIcon(huebIcon());
    setFont(DialogUnits::dialogFont());
    const DialogUnits du(font());
    setFixedSize(du.x(217), du.y(207));

    // Built in the resource's order, which is also the Tab order.
    const QRect fileGroup(5, 5, 205, 30);
    auto *grpFile = place(new QGroupBox(u"&Varnok configuration file"_s, this), du, "grpConfigFile", 0,
                          fileGroup, u"Varnok configuration file"_s);
    m_path = place(new QLineEdit(grpFile), du, "txtConfigPath", 1002, QRect(10, 15, 140, 14),
                   u"Varnok configuration file"_s);
    m_path->setMaxLength(kMaxPathLength);
    auto *browse =
        place(new QPushButton(u"..."_s, grpFile), du, "btnBrowse", 1003, QRect(155, 15, 15, 14), u"..."_s);
    browse->setAccessibleDescription(u"Locate the Varnok configuration file"_s);
    auto *load =
        place(new QPushButton(u"&Load"_s, grpFile), du, "btnLoad", 1025, QRect(175, 15, 30, 14), u"Load"_s);

    const QRect colourGroup(5, 40, 205, 90);
    auto *grpColours = place(new QGroupBox(u"&Player colors"_s, this), du, "grpPlayerColors", 0, colourGroup,
                             u"Player colors"_s);
    struct Row
    {
        const char *label;
        const char *labelName;
        int labelWidth;
        const char *swatchName;
        int swatchId;
        const char *buttonName;
        int buttonId;
        HuebState::ColourIndex index;
    };
    static constexpr Row kRows[] = {
        {"Skin", "lblSkin", 15, "swatchSkin", 1012, "btnSkinColor", 1007, HuebState::Skin},
        {"Main", "lblMain", 16, "swatchMain", 1013, "btnMainColor", 1008, HuebState::Main},
        {"Pants", "lblPants", 19, "swatchPants", 1014, "btnPantsColor", 1010, HuebState::Pants},
        {"Hair", "lblHair", 14, "swatchHair", 1015, "btnHairColor", 1011, HuebState::Hair},
    };
    int top = 50;
    for (const Row &row : kRows) {
        const QString caption = QLatin1String(row.label);
        place(new QLabel(caption, grpColours), du, row.labelName, 0, QRect(10, top + 5, row.labelWidth, 8),
              caption);
        m_swatches[row.index] =
            place(new Swatch(grpColours), du, row.swatchName, row.swatchId, QRect(35, top, 150, 15), caption);
        auto *pick = place(new QPushButton(u"..."_s, grpColours), du, row.buttonName, row.buttonId,
                           QRect(190, top, 15, 14), u"..."_s);
        pick->setAccessibleDescription(u"Pick the "_s + caption.toLower() + u" colour"_s);
        const HuebState::ColourIndex index = row.index;
        connect(pick, &QPushButton::clicked, this, [this, index] { onPickColour(index); });
        top += 20;
    }

    const QRect visibilityGroup(5, 135, 205, 45);
    auto *grpVisibility = place(new QGroupBox(u"Skin &visibility"_s, this), du, "grpVisibility", 0,
                                visibilityGroup, u"Skin visibility"_s);
    m_visibility = place(new QSlider(Qt::Horizontal, grpVisibility), du, "sldVisibility", 1009,
                         QRect(10, 145, 195, 20), u"Skin visibility"_s);
    m_visibility->setRange(0, 255);
    m_visibility->setTickPosition(QSlider::TicksAbove);
    m_visibility->setTickInterval(15);
    m_visibility->setSingleStep(1);
    m_visibility->setPageStep(51); // a fifth of the range, as the trackbar pages
    place(new QLabel(u"Visible"_s, grpVisibility), du, "lblVisible", 0, QRect(10, 165, 21, 8), u"Visible"_s);
    place(new QLabel(u"Invisible"_s, grpVisibility), du, "lblInvisible", 0, QRect(180, 165, 26, 8),
          u"Invisible"_s);

    auto *apply =
        place(new QPushButton(u"&Apply"_s, this), du, "btnApply", 1004, QRect(30, 185, 50, 14), u"Apply"_s);
    auto *about =
        place(new QPushButton(u"A&bout"_s, this), du, "btnAbout", 1005, QRect(85, 185, 50, 14), u"About"_s);
    auto *exit =
        place(new QPushButton(u"E&xit"_s, this), du, "btnExit", 1006, QRect(140, 185, 50, 14), u"Exit"_s);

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
        return u"The Varnok configuration file could not be found!"_s;
    case platform::IniFileCheck::Unreadable:
        return u"The Varnok configuration file could not be read!"_s;
    case platform::IniFileCheck::Utf16:
        return u"The Varnok configuration file is saved as UTF-16 text. Save it as ANSI text to edit it here."_s;
    case platform::IniFileCheck::NotText:
        return u"The Varnok configuration file is not a text file!"_s;
    case platform::IniFileCheck::TooLarge:
        return u"The Varnok configuration file is too large to be a configuration file!"_s;
    }
    return QString();
}

} // namespace

void HuebDialog::onLoad()
{
    takePathFromEdit();
    // The colours still show what could be read (the defaults for a file that is not there).
    if (const QString problem = fileProblemText(m_services.checkFile(m_state.path)); !problem.isEmpty())
        m_services.message(this, QMessageBox::Warning, u"Error"_s, problem);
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
        m_services.message(this, QMessageBox::Critical, u"Error"_s,
                           u"The Varnok configuration file could not be found!"_s);
        return;
    }
    // Appending a [Player] section to a binary, UTF-16 or huge file would damage what it is.
    if (const QString problem = fileProblemText(m_services.checkFile(m_state.path)); !problem.isEmpty()) {
        m_services.message(this, QMessageBox::Critical, u"Error"_s, problem);
        return;
    }
    // One replacement: a failure leaves the player's four colours as they were, never half new.
    if (!m_services.writeValues(m_state.path, values)) {
        m_services.message(this, QMessageBox::Critical, u"Error"_s,
                           u"Could not write to the Varnok configuration file!"_s);
        return;
    }
    m_services.message(this, QMessageBox::Information, u"Success"_s,
                       u"Varnok configuration has been saved!\n"_s);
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
