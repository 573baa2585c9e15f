/*
 * Shows the installed applications' names in a modal list and returns the id of the picked one, or
 * nothing when the user cancels.
 */
#include "views/files/application_chooser_dialog.h"

#include "platform/desktop/applications.h"
#include "platform/texts/texts.h"

#include <QInputDialog>

namespace qb {

std::optional<QString> ApplicationChooserDialog::chooseApplication(const FilePath &file, const QString &title)
{
    const std::vector<ApplicationInfo> applications = installedApplications();
    QStringList names;
    for (const ApplicationInfo &application : applications)
        names.append(application.name);
    bool chosen = false;
    const QString name = QInputDialog::getItem(m_parent, title,
        Quillbrook::tr("Escolha o aplicativo para abrir “%1”:").arg(file.lastComponent()), names, 0, false, &chosen);
    if (!chosen)
        return std::nullopt;
    // The names were appended in the order of the applications, so a position in one list is the
    // same position in the other.
    const qsizetype index = names.indexOf(name);
    if (index < 0)
        return std::nullopt;
    return applications.at(std::size_t(index)).id;
}

} // namespace qb
