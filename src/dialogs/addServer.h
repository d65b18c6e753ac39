#pragma once

#include <QWidget>

class KestrunState;
class QLineEdit;
class XPButton;

// The add-server window: a name and the address from the main window's IP and port fields; OK appends
// the server to the end of the server list. One at a time: opening it while it is open brings the same
// window forward with what was typed; closing it unloads it.
class addServer final : public QWidget
{
    Q_OBJECT
public:
    explicit addServer(KestrunState &state, QWidget *parent = nullptr);

    static addServer *showWindow(KestrunState &state);
    static addServer *current();

    void ekle_Click();

private:
    KestrunState &m_state;
    QLineEdit *m_yeniisim;
    QLineEdit *m_yeniip;
    QLineEdit *m_yeniport;
    XPButton *m_ekle;
    XPButton *m_iptal;
};
