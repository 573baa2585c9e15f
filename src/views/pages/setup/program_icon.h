#pragma once

class QLabel;
class QWidget;

namespace qb {

// A label showing Quillbrook's own icon, `side` pixels square.
QLabel *programIconLabel(int side, QWidget *parent);

} // namespace qb
