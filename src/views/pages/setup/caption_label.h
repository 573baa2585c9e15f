#pragma once

#include <QLabel>

namespace qb {

// An explanatory caption of the setup windows: the small font, the secondary text
// colour of whatever palette is in force, wrapped.
class CaptionLabel final : public QLabel {
    Q_OBJECT

public:
    explicit CaptionLabel(const QString &text, QWidget *parent = nullptr, qreal pointSize = 0);
};

} // namespace qb
