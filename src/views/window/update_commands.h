#pragma once

class QAction;

namespace qb {

class Updater;

// The menu's update commands over the one updater: "Verificar atualizações…" starts a
// check the user asked for and is enabled exactly while one may start; "Instalar
// atualizações automaticamente" shows and switches the updater's setting, and follows
// it when another control switches it. Without a feed both stay disabled.
class UpdateCommands final {
public:
    static void attach(QAction &check, QAction &automatic, Updater &updater);
};

} // namespace qb
