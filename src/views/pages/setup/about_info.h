#pragma once

#include <QString>
#include <QUrl>

namespace qb {

// What the About window says of the program and its maker: fixed values of the build
// (CMake cache variables of the setup library), looked up once.
struct AboutInfo {
    QString shortVersion; // empty shows as "1.0"
    QString build; // empty shows no parentheses
    QString description; // in Portuguese; translated where it is shown
    QString makerName;
    QString makerEmail;
    QString makerInitials; // the two letters of the monogram
    QUrl profileURL;
    QString profileText;
    QUrl siteURL;
};

const AboutInfo &aboutInfo();

// "Versão 2.3 (57)", or "Versão 2.3" without a build, in the interface language; an
// empty short version reads "1.0".
QString versionText(const QString &shortVersion, const QString &build);

// An address as it is shown: without its scheme or a closing slash.
QString addressText(const QUrl &url);

} // namespace qb
