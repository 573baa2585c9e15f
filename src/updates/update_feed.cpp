/*
 * Turns the update feed's JSON into an UpdateInfo and ranks it against a running version. Parsing
 * is all or nothing: one field of the wrong type or form rejects the whole answer, and the error
 * text is the same for each reason.
 */
#include "updates/update_feed.h"

#include "platform/texts/texts.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QVersionNumber>

namespace qb {

namespace {

// Absent reads as an empty address; anything else must be an https address.
bool readSecureAddress(const QJsonObject &object, const char *key, QUrl *address)
{
    const QJsonValue value = object.value(QLatin1String(key));
    // A null passes here like a missing key, whereas build, notes and sha256 refuse it.
    if (value.isUndefined() || value.isNull())
        return true;
    if (!value.isString())
        return false;
    *address = QUrl(value.toString(), QUrl::StrictMode);
    // An empty string fails this test, unlike an absent key.
    return address->isValid() && address->scheme() == QLatin1String("https") && !address->host().isEmpty();
}

} // namespace

std::optional<UpdateInfo> parseUpdateFeed(const QByteArray &json, QString *error)
{
    const auto fail = [error](const QString &text) -> std::optional<UpdateInfo> {
        if (error)
            *error = text;
        return std::nullopt;
    };
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return fail(Quillbrook::tr("A resposta do servidor de atualizações não pôde ser lida."));
    const QJsonObject object = document.object();

    UpdateInfo info;
    const QJsonValue version = object.value(QLatin1String("version"));
    const QJsonValue build = object.value(QLatin1String("build"));
    const QJsonValue notes = object.value(QLatin1String("notes"));
    const QJsonValue digest = object.value(QLatin1String("sha256"));
    // fromString() reads the leading numbers, so 1.2.0-beta passes as 1.2.0 and a text without any
    // is refused. Below 1e15 a double holds each whole number exactly and fits a qint64.
    if (!version.isString() || QVersionNumber::fromString(version.toString()).isNull()
        || !(build.isUndefined() || (build.isDouble() && build.toDouble() >= 0 && build.toDouble() < 1e15))
        || !(notes.isUndefined() || notes.isString()) || !(digest.isUndefined() || digest.isString())
        || !readSecureAddress(object, "url", &info.url) || !readSecureAddress(object, "page", &info.page))
        return fail(Quillbrook::tr("A resposta do servidor de atualizações não pôde ser lida."));
    info.version = version.toString();
    // A fraction is cut off: 7.9 counts as build 7.
    info.build = build.isUndefined() ? 0 : qint64(build.toDouble());
    info.notes = notes.toString();
    if (digest.isString()) {
        const QByteArray hex = digest.toString().toLatin1();
        info.sha256 = QByteArray::fromHex(hex);
        // fromHex() skips characters that are not hex digits, so the result is turned back and
        // compared: 64 characters with two stray ones decode to 31 bytes and are refused.
        // Upper-case digits are accepted.
        if (hex.size() != 64 || info.sha256.size() != 32 || info.sha256.toHex() != hex.toLower())
            return fail(Quillbrook::tr("A resposta do servidor de atualizações não pôde ser lida."));
    }
    return info;
}

bool isNewerThan(const UpdateInfo &info, const QString &version, qint64 build)
{
    // Trailing zeros go, or 1.2.0 would rank above 1.2.
    const QVersionNumber offered = QVersionNumber::fromString(info.version).normalized();
    const QVersionNumber running = QVersionNumber::fromString(version).normalized();
    // After normalizing, 0.0 is null as well and so never newer.
    if (offered.isNull())
        return false;
    const int order = QVersionNumber::compare(offered, running);
    // Version 1.3 build 0 beats 1.2 build 9; within 1.2, build 7 beats build 6.
    return order > 0 || (order == 0 && info.build > build);
}

} // namespace qb
