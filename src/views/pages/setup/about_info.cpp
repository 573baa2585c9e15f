/*
 * Gathers the build's macros into one AboutInfo and formats its version and addresses for display.
 */
#include "views/pages/setup/about_info.h"

#include "platform/texts/texts.h"

namespace qb {

// The description the build carries unless the packager set another; listed here so
// that its translations are kept with every other text.
[[maybe_unused]] static const char *const defaultDescription =
    QT_TRANSLATE_NOOP("Quillbrook", "Um gerenciador de arquivos com abas, feito para Linux.");

const AboutInfo &aboutInfo()
{
    // Built on the first call and kept until the program ends, so callers may hold the returned
    // reference.
    static const AboutInfo info{
        QStringLiteral(QB_ABOUT_VERSION),
        QStringLiteral(QB_ABOUT_BUILD),
        QString::fromUtf8(QB_ABOUT_DESCRIPTION),
        QString::fromUtf8(QB_ABOUT_MAKER_NAME),
        QStringLiteral(QB_ABOUT_MAKER_EMAIL),
        QString::fromUtf8(QB_ABOUT_MAKER_INITIALS),
        QUrl(QStringLiteral(QB_ABOUT_PROFILE_URL)),
        QString::fromUtf8(QB_ABOUT_PROFILE_TEXT),
        QUrl(QStringLiteral(QB_ABOUT_SITE_URL)),
    };
    return info;
}

QString versionText(const QString &shortVersion, const QString &build)
{
    const QString version = shortVersion.isEmpty() ? QStringLiteral("1.0") : shortVersion;
    if (build.isEmpty())
        return Quillbrook::tr("Versão %1").arg(version);
    // Both values go in with one call, so a percent sign inside the version is not taken for a
    // placeholder.
    return Quillbrook::tr("Versão %1 (%2)").arg(version, build);
}

QString addressText(const QUrl &url)
{
    // Without its scheme an address still begins with the two slashes before the host; the loop
    // strips those.
    QString text = url.toString(QUrl::RemoveScheme | QUrl::StripTrailingSlash);
    while (text.startsWith(QLatin1Char('/')))
        text.remove(0, 1);
    return text;
}

} // namespace qb
