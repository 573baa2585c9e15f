#pragma once

#include <QDialog>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace qb {

class ExplorerModel;

// Presents the sheets a tab asks for, one dialog class per request field of the model,
// each modal to the window. A sheet shows while its field holds a request and is shown
// anew for a request with another identifier; closing it in any way clears the field
// (unless a newer request has taken its place), and clearing the field closes it. While
// the view is covered by another tab (setPresenting(false)) or when it goes first, its
// sheets close without touching the fields and come back with the tab.
//
// Another sheet is one addSheet call (addFlagSheet for a Bool field): the model's change
// signal, getter and setter of its request field and a function that makes the dialog
// for a request.
class SheetPresenter final : public QObject {
    Q_OBJECT

public:
    SheetPresenter(ExplorerModel &model, QWidget &view);
    ~SheetPresenter() override;

    // The sheet of class `Dialog` showing now, if any, for tests and screenshots.
    template <typename Dialog> Dialog *shown() const
    {
        for (const std::unique_ptr<Sheet> &sheet : m_sheets) {
            if (auto *dialog = qobject_cast<Dialog *>(sheet->dialog.data()))
                return dialog;
        }
        return nullptr;
    }

    // Whether the view is on screen: sheets are shown only then.
    void setPresenting(bool presenting);

    template <typename Model, typename Target>
    void addSheet(Model &model, void (Model::*changed)(), const std::optional<Target> &(Model::*get)() const,
        void (Model::*set)(const std::optional<Target> &), std::function<QDialog *(const Target &, QWidget &)> make)
    {
        auto sheet = std::make_unique<Sheet>();
        sheet->requestId = [&model, get]() -> std::optional<QUuid> {
            const std::optional<Target> &target = (model.*get)();
            return target ? std::optional<QUuid>(target->id) : std::nullopt;
        };
        sheet->make = [&model, get, makeDialog = std::move(make)](
                          QWidget &parent) { return makeDialog(*(model.*get)(), parent); };
        sheet->clear = [&model, get, set](const QUuid &id) {
            const std::optional<Target> &target = (model.*get)();
            if (target && target->id == id)
                (model.*set)(std::nullopt);
        };
        install(model, changed, std::move(sheet));
    }

    // A sheet asked for by a Bool field: shown while the field is true, which it stays
    // while the sheet is shown; closing the sheet sets it to false.
    template <typename Model>
    void addFlagSheet(Model &model, void (Model::*changed)(), bool (Model::*get)() const, void (Model::*set)(bool),
        std::function<QDialog *(QWidget &)> make)
    {
        auto sheet = std::make_unique<Sheet>();
        sheet->requestId = [&model, get]() -> std::optional<QUuid> {
            // Every request of a flag is the same one: the null identifier stands for it.
            return (model.*get)() ? std::optional<QUuid>(QUuid()) : std::nullopt;
        };
        sheet->make = std::move(make);
        sheet->clear = [&model, set](const QUuid &) { (model.*set)(false); };
        install(model, changed, std::move(sheet));
    }

private:
    struct Sheet {
        std::function<std::optional<QUuid>()> requestId;
        std::function<QDialog *(QWidget &)> make;
        std::function<void(const QUuid &)> clear;
        QPointer<QDialog> dialog;
        QUuid shownId;
    };

    template <typename Model> void install(Model &model, void (Model::*changed)(), std::unique_ptr<Sheet> sheet)
    {
        Sheet *raw = sheet.get();
        m_sheets.push_back(std::move(sheet));
        connect(&model, changed, this, [this, raw] { present(*raw); });
        // A request made before the view came is shown once the view is on screen.
        presentLater(*raw);
    }

    void present(Sheet &sheet);
    void presentLater(Sheet &sheet);
    static void discard(Sheet &sheet);

    QWidget &m_view;
    std::vector<std::unique_ptr<Sheet>> m_sheets;
    bool m_presenting = true;
};

} // namespace qb
