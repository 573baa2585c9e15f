#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace qb {

class UpdateControls;

// "Sobre o Quillbrook": the program's icon, name, version and description, its web
// site, a card crediting its maker (photo or monogram, e-mail, profile) and a footer
// with the update check and the © line. Its width is fixed; its height follows the
// content. Escape closes it.
class AboutWindow final : public QWidget {
    Q_OBJECT

public:
    explicit AboutWindow(UpdateControls &updates, QWidget *parent = nullptr);

    static constexpr int fixedWidth = 420;

    QLabel *versionLabel() const { return m_version; }
    QPushButton *checkButton() const { return m_check; }
    QLabel *copyrightLabel() const { return m_copyright; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    UpdateControls &m_updates;
    QLabel *m_version;
    QPushButton *m_check;
    QLabel *m_copyright;
};

} // namespace qb
