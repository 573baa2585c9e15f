#pragma once

#include "monitor/system_monitor.h"

#include <QColor>
#include <QList>
#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QGridLayout;
class QLabel;

// The small building blocks of the monitor's pages.
namespace qb {

// Calls `refresh` on `context` once a sample's figures are all published, and again
// once a process list is.
template <typename Refresh> void followSamples(SystemMonitor &monitor, QObject *context, Refresh refresh)
{
    QObject::connect(&monitor, &SystemMonitor::networkHistoryChanged, context, refresh);
    QObject::connect(&monitor, &SystemMonitor::threadCountChanged, context, refresh);
}

// A row of exclusive buttons, each a symbol (optional) and a title, as wide as its
// labels need. currentChanged is emitted on a click or an arrow key, not when set from
// code. Like radio buttons, it is one stop for Tab, at the chosen button.
class SegmentedSwitch final : public QWidget {
    Q_OBJECT

public:
    struct Item {
        QString title;
        QString symbol; // empty: text only
    };

    SegmentedSwitch(const QList<Item> &items, QWidget *parent = nullptr);

    int current() const;
    void setCurrent(int index);
    QAbstractButton *button(int index) const;

Q_SIGNALS:
    void currentChanged(int index);

private:
    QButtonGroup *m_group;
};

// A captioned figure on a faintly tinted rounded rectangle.
class StatTile final : public QWidget {
    Q_OBJECT

public:
    StatTile(const QString &label, QWidget *parent = nullptr);

    // `colour` null: the primary text colour.
    void setValue(const QString &value, const QColor &colour = {});
    QString label() const;
    QString value() const;
    const QColor &valueColour() const { return m_colour; }
    // The width that shows the whole caption.
    int captionWidth() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyColour();

    QLabel *m_label;
    QLabel *m_value;
    QColor m_colour;
};

// Tiles in as many columns of at least 140 pixels as the width holds, in order; a
// column is never narrower than the widest caption, so that large text wraps the
// tiles onto more rows rather than cutting a caption. Wrapped rows are balanced: the
// fewest rows the width allows, each as full as the others.
class TileGrid final : public QWidget {
    Q_OBJECT

public:
    explicit TileGrid(QWidget *parent = nullptr);

    StatTile *addTile(const QString &label);
    const QList<StatTile *> &tiles() const { return m_tiles; }
    int columns() const { return m_columns; }

    // The height the tiles take at `width`. The grid holds it as its fixed height: a
    // parent layout asks a widget with a layout of its own that layout's height for a
    // width, which a plain grid does not give, and would leave the tiles no room.
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int columnsFor(int width) const;
    int heightForColumns(int columns) const;
    void arrange(int columns);

    QGridLayout *m_layout;
    QList<StatTile *> m_tiles;
    int m_columns = 0;
};

// A pane's first row: title and subtitle on the left, the headline figure large on the
// right in the section's colour.
class DetailHeader final : public QWidget {
    Q_OBJECT

public:
    DetailHeader(const QString &title, const QColor &colour, QWidget *parent = nullptr);

    void setSubtitle(const QString &subtitle);
    void setValue(const QString &value);
    QString title() const;
    QString subtitle() const;
    QString value() const;

private:
    QLabel *m_title;
    QLabel *m_subtitle;
    QLabel *m_value;
};

// A font with digits of one width, so that figures do not jump as they change.
QFont figureFont(QFont base, qreal points, QFont::Weight weight);

} // namespace qb
