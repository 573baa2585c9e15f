#pragma once

#include "model/folder_chooser.h"

#include <QList>

namespace qb::test {

// Stands in for the view's modal folder dialog: answers with `answer` (none: the user
// cancelled) and keeps every request it was shown.
class ScriptedFolderChooser final : public FolderChooser {
public:
    std::optional<FilePath> chooseFolder(const Request &request) override
    {
        asked.append(request);
        return answer;
    }

    std::optional<FilePath> answer;
    QList<Request> asked;
};

} // namespace qb::test
