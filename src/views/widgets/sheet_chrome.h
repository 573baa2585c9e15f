#pragma once

#include <QMessageBox>
#include <QString>

class QDialog;
class QHBoxLayout;
class QPushButton;
class QWidget;

namespace qb {

// Ends `row` with the two buttons that close a sheet: "Cancelar", which rejects
// `dialog` (Escape does the same), and the sheet's own action with `actionText`, the
// default button that Return presses. Returns the action button for the caller to
// connect; the fields' Return reaches it, never "Cancelar".
QPushButton *addCancelAndAction(QDialog &dialog, QHBoxLayout &row, const QString &actionText);

// Draws a thin line around `dialog`, from its paintEvent. A window manager usually
// frames a dialog, but where there is none a dialog melts into the window it covers,
// and one dialog over another cannot be told apart.
void paintDialogFrame(QWidget &dialog);

// A question box with that frame, for questions asked over a window or a sheet.
class FramedMessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace qb
