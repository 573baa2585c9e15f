#pragma once

#include <QLabel>

namespace qb {

// A one-line label that shortens its text with an ellipsis where the text would not
// fit (in the middle for names and paths, at the start for folders), rather than
// cutting it off; the whole text stays in its tooltip and its accessible name.
class ElidedLabel final : public QLabel {
    Q_OBJECT

public:
    ElidedLabel(Qt::TextElideMode mode, QWidget *parent = nullptr);

    void setFullText(const QString &text);
    const QString &fullText() const { return m_fullText; }

    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void elide();

    Qt::TextElideMode m_mode;
    QString m_fullText;
};

} // namespace qb
