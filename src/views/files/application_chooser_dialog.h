#pragma once

#include "model/application_chooser.h"

class QWidget;

namespace qb {

// "Outro…" of "Abrir com": a modal list of the installed applications, by name.
class ApplicationChooserDialog final : public ApplicationChooser {
public:
    explicit ApplicationChooserDialog(QWidget *parent) : m_parent(parent) { }

    std::optional<QString> chooseApplication(const FilePath &file, const QString &title) override;

private:
    QWidget *m_parent;
};

} // namespace qb
