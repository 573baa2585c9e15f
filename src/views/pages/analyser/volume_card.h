#pragma once

#include "disk/volume_info.h"

#include <QAbstractButton>

namespace qb {

class HoverButton;

// One mounted volume in the analyser's header: its drive symbol and name, a capacity
// bar, how much is free, and a button for the disk-details sheet. The card itself is
// a button (the page makes a click analyse the whole volume); the one holding the
// analysed folder is drawn selected.
class VolumeCard final : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int cardWidth = 240;

    VolumeCard(const VolumeInfo &volume, bool selected, QWidget *parent = nullptr);

    const VolumeInfo &volume() const { return m_volume; }
    bool isSelected() const { return m_selected; }
    HoverButton *infoButton() const { return m_info; }
    // The free line: "<free> livres de <total>".
    QString freeText() const;

    QSize sizeHint() const override;

Q_SIGNALS:
    // The details button.
    void infoRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    VolumeInfo m_volume;
    bool m_selected;
    HoverButton *m_info;
};

} // namespace qb
