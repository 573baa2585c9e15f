#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace qb {

class AnalyserSelection;
class ElidedLabel;
class HoverButton;

// The bar along the bottom of the result while something is selected: what is
// selected and its size, then "Abrir" (one item only), "Mostrar na pasta", "Mover
// para a Lixeira" (Ctrl+Delete) and the button that clears the selection.
class SelectionBar final : public QWidget {
    Q_OBJECT

public:
    explicit SelectionBar(const AnalyserSelection &selection, QWidget *parent = nullptr);

    ElidedLabel *label() const { return m_label; }
    QLabel *sizeLabel() const { return m_size; }
    QPushButton *openButton() const { return m_open; }
    QPushButton *revealButton() const { return m_reveal; }
    QPushButton *trashButton() const { return m_trash; }
    HoverButton *clearButton() const { return m_clear; }

Q_SIGNALS:
    void openRequested();
    void revealRequested();
    void trashRequested();
    void clearRequested();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();

    const AnalyserSelection &m_selection;
    ElidedLabel *m_label;
    QLabel *m_size;
    QPushButton *m_open;
    QPushButton *m_reveal;
    QPushButton *m_trash;
    HoverButton *m_clear;
};

} // namespace qb
