/*
 * Creates the folders, pictures and small files that the scenes show. The scenes look up several
 * of these by their exact names, so renaming one here means changing the scenes too. The protected
 * folder is filled first and closed at the end, when nothing more has to be written into it.
 */
#include "scene_groups.h"
#include "scene_support.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace qb::scenes {

int makeFixtures(const QString &root)
{
    QDir().mkpath(root + "/Fotos e textos");
    QDir().mkpath(root + "/Pasta vazia");
    QDir().mkpath(root + "/Pasta protegida");
    const QString photos = root + "/Fotos e textos";
    writePicture(photos + "/Praia ao entardecer.jpg", {1600, 1000}, QColor(255, 140, 60), QColor(90, 40, 140));
    writePicture(photos + "/Montanhas.png", {1200, 800}, QColor(120, 180, 255), QColor(240, 250, 255));
    writePicture(photos + "/Retrato vertical.jpg", {600, 900}, QColor(40, 120, 90), QColor(230, 220, 120));
    writePicture(photos + "/Floresta.jpg", {1024, 768}, QColor(20, 90, 40), QColor(150, 210, 120));
    QDir().mkpath(photos + "/Viagem 2024");
    QDir().mkpath(photos + "/Documentos");
    // writeFile() takes the path as bytes, hence encodeName(), while writePicture() takes the
    // string itself.
    writeFile(QFile::encodeName(photos + "/Notas da reunião.txt"),
        "Reunião de planejamento — 14 de março\n\nPauta:\n- orçamento do segundo semestre\n- cronograma da mudança\n"
        "- fotos da viagem para o relatório\n\nDecisões:\n1. Revisar os custos até sexta.\n"
        "2. Ana organiza as fotos em \"Viagem 2024\".\n");
    writeFile(QFile::encodeName(photos + "/Relatório anual com um nome bem comprido para ver o corte no meio.pdf"),
        "%PDF-1.4\n");
    writeFile(QFile::encodeName(photos + "/planilha.csv"), "a;b\n1;2\n");
    writeFile(QFile::encodeName(photos + "/script.sh"), "#!/bin/sh\necho oi\n");
    // Just the opening letters of the format, as with the song and the PDF: these files are there
    // to be listed, not opened.
    writeFile(QFile::encodeName(photos + "/arquivo.zip"), "PK");
    writeFile(QFile::encodeName(photos + "/música.mp3"), "ID3");
    // A name that is not valid UTF-8 (Latin-1 bytes), as old archives leave them.
    writeFile(QFile::encodeName(photos)
            + "/Curr\xed"
              "culo antigo.txt",
        "x");
    // Must come before the chmod: with mode 0 an ordinary user can no longer create a file in the
    // folder.
    writeFile(QFile::encodeName(root + "/Pasta protegida/segredo.txt"), "x");
    ::chmod(QFile::encodeName(root + "/Pasta protegida").constData(), 0);
    return 0;
}

} // namespace qb::scenes
