#pragma once

#include "model/explorer_model.h"
#include "views/files/menu_builder.h"

#include <functional>

class QWidget;

namespace qb {

// What a tab's page is built with.
struct PageContext {
    ExplorerModel &model;
    // The window's action of a command id (null for one it does not hold), so that a
    // page's menus and buttons share the window's keys and enabled states.
    SharedActions actions;
    // Gives a page's file area the edit keys (cut, copy, paste, moving to the Trash),
    // which act only while the focus is in that area.
    std::function<void(QWidget &area)> attachFileArea;
};

// Builds the widget of `page` for a tab, a child of `parent`. Each page area lives in a
// folder of its own under views/pages/ and takes one line here.
QWidget *buildPage(ExplorerModel::Page page, const PageContext &context, QWidget *parent);

} // namespace qb
