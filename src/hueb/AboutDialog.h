#pragma once

#include <QDialog>

namespace hueb {

// The About box: the program's icon, name and credits, and "&OK".
class AboutDialog final : public QDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(QWidget *parent = nullptr);
};

} // namespace hueb
