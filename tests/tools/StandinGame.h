#pragma once

#include "core/KestrunState.h"
#include "widgets/WindowKit.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A fresh stand-in game folder (make-standin-game) and a program state pointing at it, per test.
class StandinGame
{
public:
    StandinGame();

    bool ok() const { return m_ok; }
    QString error() const { return m_error; }    // why the folder could not be built
    QString folder() const;                      // the game folder
    QString path(const QString &relative) const; // a file in it
    QString exe() const { return path(QStringLiteral("Varnok.exe")); }

    KestrunState &state() { return *m_state; }
    // The window kit the tool windows are opened through; it outlives dropState().
    widgets::WindowKit &kit() { return *m_kit; }
    // The main window's Taunt Editor / Demo Player button: the open window of type W brought forward,
    // or a new one centred on the screen.
    template <class W> W *openTool()
    {
        return m_kit->showOrRaise<W>([this] { return make<W>(); }, widgets::WindowKit::centreOnScreen);
    }
    void dropState() { m_state.reset(); } // as at the program's end
    QStringList messages;                 // what the program told the player in message boxes

    // Arguments of each recorded run of the stand-in Varnok.exe, oldest first.
    QList<QStringList> runs() const;
    // Waits (at most a few seconds) until `count` runs have been recorded.
    bool waitForRuns(int count) const;

private:
    // Each tool is given the services it uses.
    template <class W> W *make()
    {
        if constexpr (requires { W(m_state->game(), m_state->launcher(), *m_kit); })
            return new W(m_state->game(), m_state->launcher(), *m_kit);
        else
            return new W(m_state->game(), *m_kit);
    }

    QTemporaryDir m_dir;
    bool m_ok = false;
    QString m_error;
    std::unique_ptr<KestrunState> m_state;
    std::unique_ptr<widgets::WindowKit> m_kit;
};
