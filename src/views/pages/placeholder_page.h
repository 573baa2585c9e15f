#pragma once

#include <QWidget>

namespace qb {

// A page whose own widgets come later: its title and one line saying what it will
// hold, centred.
class PlaceholderPage final : public QWidget {
    Q_OBJECT

public:
    PlaceholderPage(const QString &title, const QString &description, QWidget *parent = nullptr);

    QString title() const { return m_title; }

private:
    QString m_title;
};

} // namespace qb
