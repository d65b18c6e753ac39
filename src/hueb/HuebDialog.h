#pragma once

#include "hueb/ColourFormats.h"

#include <QDialog>
#include <QFrame>
#include <QString>

#include <array>

class QLineEdit;
class QPushButton;
class QSlider;

namespace hueb {

class HuebServices;

// The program's state for the whole run, made before the dialog opens and read again after it ends.
struct HuebState
{
    enum ColourIndex { Skin = 0, Hair = 1, Pants = 2, Main = 3 };

    QString path; // the configuration file: as read at start, or as last taken by Load or Apply
    std::array<ColorRef, 4> colours{};
    quint8 visibility = 0; // v; the file stores v + 1
};

// A sunken box painted in one colour.
class Swatch final : public QFrame
{
    Q_OBJECT
public:
    explicit Swatch(QWidget *parent = nullptr);
    void setColour(ColorRef colour);
    ColorRef colour() const { return m_colour; }

private:
    ColorRef m_colour = 0;
};

// "Huebrush v2.5": loads the player's four colours and the skin visibility from the game's INI file,
// lets the player change them and writes them back on Apply.
class HuebDialog final : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kMaxPathLength = 260;

    HuebDialog(HuebState &state, HuebServices &services, QWidget *parent = nullptr);

    // Reads the colours from the file at the state's path into the state and the controls.
    void loadColours();

private:
    void onLoad();
    void onBrowse();
    void onPickColour(HuebState::ColourIndex index);
    void onApply();
    void takePathFromEdit();
    void showColours();

    HuebState &m_state;
    HuebServices &m_services;
    QLineEdit *m_path = nullptr;
    QSlider *m_visibility = nullptr;
    std::array<Swatch *, 4> m_swatches{};
};

// The program's window icon, drawn rather than shipped as an image.
QIcon huebIcon();

} // namespace hueb
