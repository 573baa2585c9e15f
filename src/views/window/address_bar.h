#pragma once

#include <QKeySequence>
#include <QWidget>

#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QStackedLayout;

namespace qb {

class ActivitySpinner;
class CrumbStrip;
class CommandRegistry;
class ExplorerModel;
class FramedBox;
class HoverButton;

// The first row of a browser tab: Back, Forward, Up and Refresh (with their keys), the
// path box and the search box. The path box shows the tab's folder as breadcrumbs
// (followed by the page shown over it) or, while the user edits it, as a text field
// holding the folder's path; the search box edits the tab's search text. Everything
// shown is read from the model; every navigation and search is the model's.
//
// The model's focus requests are answered as they change after the bar was built: a
// change of focusSearchRequest focuses the search field, a change of
// focusAddressRequest starts editing the path.
class AddressBar final : public QWidget {
    Q_OBJECT

public:
    AddressBar(ExplorerModel &model, CommandRegistry &commands, QWidget *parent = nullptr);

    // The path field replaces the crumbs, filled with the folder's path (no trailing
    // slash, no "~"); it takes the focus on the next turn of the event loop.
    void beginPathEditing();
    bool isEditingPath() const { return m_editingPath; }
    // Back to the crumbs, leaving the folder as it is.
    void endPathEditing();

    QAction *backAction() const { return m_back; }
    QAction *forwardAction() const { return m_forward; }
    QAction *upAction() const { return m_up; }
    QAction *reloadAction() const { return m_reload; }
    QLineEdit *pathField() const { return m_pathField; }
    QLineEdit *searchField() const { return m_searchField; }
    // The crumbs shown, folders then pages, in order (folder crumbs are buttons).
    QList<QWidget *> crumbs() const;
    // The area right of the crumbs: a click there starts editing the path.
    QWidget *crumbFiller() const { return m_filler; }
    ActivitySpinner *searchSpinner() const { return m_spinner; }
    HoverButton *clearSearchButton() const { return m_clear; }

Q_SIGNALS:
    // Return or Escape ended the path's editing: the keys go back to the page.
    void pathEditingFinished();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *makePathBox();
    QWidget *makeSearchBox();
    void commitPath();
    void showCrumbs();
    void showSearch();

    ExplorerModel &m_model;
    bool m_editingPath = false;
    QAction *m_back = nullptr;
    QAction *m_forward = nullptr;
    QAction *m_up = nullptr;
    QAction *m_reload = nullptr;
    FramedBox *m_pathBox = nullptr;
    QStackedLayout *m_pathStack = nullptr;
    CrumbStrip *m_crumbs = nullptr;
    QWidget *m_filler = nullptr;
    QLineEdit *m_pathField = nullptr;
    FramedBox *m_searchBox = nullptr;
    QLineEdit *m_searchField = nullptr;
    ActivitySpinner *m_spinner = nullptr;
    HoverButton *m_clear = nullptr;
    QLabel *m_magnifier = nullptr;
};

} // namespace qb
