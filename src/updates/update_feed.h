#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

namespace qb {

// What the update feed announces: one JSON object
//   {"version": "1.2.0", "build": 7, "notes": "…", "url": "https://…", "sha256": "…",
//    "page": "https://…"}
// "version" is required; "build" orders builds of one version; "url" and "sha256" name
// the self-contained file and its digest, "page" where a packaged build's users read
// how to update. Every address is https.
struct UpdateInfo {
    QString version;
    qint64 build = 0;
    QString notes; // plain text, never rich text
    QUrl url;
    QByteArray sha256; // 32 bytes, raw
    QUrl page;

    friend bool operator==(const UpdateInfo &, const UpdateInfo &) = default;
};

// The feed's announcement, or none with a text that says what is wrong with it.
std::optional<UpdateInfo> parseUpdateFeed(const QByteArray &json, QString *error = nullptr);

// Whether `info` is newer than the running version and build: a higher version, or the
// same version with a higher build. A version that cannot be read is never newer.
bool isNewerThan(const UpdateInfo &info, const QString &version, qint64 build);

} // namespace qb
