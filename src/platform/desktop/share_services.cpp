// GIO first: its headers must come before Qt's.
#include <gio/gio.h>

#include "platform/desktop/share_services.h"

#include "platform/desktop/glib_owners.h"
#include "platform/texts/texts.h"

#include <QByteArrayList>

namespace qb {

namespace {

struct ServiceProgram {
    const char *id;
    const char *program;
    const char *fileOption; // put before every file; none: the files follow directly
    const char *iconName;
};

constexpr ServiceProgram servicePrograms[] = {
    {"email", "xdg-email", "--attach", "mail-message-new"},
    {"bluetooth", "bluetooth-sendto", nullptr, "preferences-system-bluetooth"},
};

QString serviceTitle(const QByteArray &id)
{
    if (id == "email")
        return Quillbrook::tr("E-mail");
    return Quillbrook::tr("Bluetooth");
}

QByteArray programPath(const char *program)
{
    const glib::CharPtr found(g_find_program_in_path(program));
    return found ? QByteArray(found.get()) : QByteArray();
}

} // namespace

std::vector<ShareService> shareServices()
{
    std::vector<ShareService> services;
    for (const ServiceProgram &service : servicePrograms) {
        if (!programPath(service.program).isEmpty()) {
            services.push_back(
                {QString::fromLatin1(service.id), serviceTitle(service.id), QString::fromLatin1(service.iconName)});
        }
    }
    return services;
}

std::optional<QString> shareFiles(const QString &serviceId, std::span<const FilePath> files)
{
    const ServiceProgram *service = nullptr;
    for (const ServiceProgram &candidate : servicePrograms) {
        if (serviceId == QLatin1String(candidate.id))
            service = &candidate;
    }
    const QByteArray program = service ? programPath(service->program) : QByteArray();
    if (program.isEmpty())
        return Quillbrook::tr("Não há programa para compartilhar os arquivos.");

    // An argument vector, never a shell line; "--" keeps a name that starts with "-"
    // from being read as an option where the program takes the files directly.
    QByteArrayList arguments{program};
    if (!service->fileOption)
        arguments.append("--");
    for (const FilePath &file : files) {
        if (service->fileOption)
            arguments.append(service->fileOption);
        arguments.append(file.bytes());
    }
    std::vector<gchar *> argv;
    for (QByteArray &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    GError *rawError = nullptr;
    // Without G_SPAWN_DO_NOT_REAP_CHILD GLib starts the program through an intermediate
    // child that it waits for at once, so no zombie is left behind.
    const gboolean started = g_spawn_async(nullptr, argv.data(), nullptr,
        GSpawnFlags(G_SPAWN_STDOUT_TO_DEV_NULL | G_SPAWN_STDERR_TO_DEV_NULL), nullptr, nullptr, nullptr, &rawError);
    const glib::ErrorPtr error(rawError);
    if (!started)
        return Quillbrook::tr("Não foi possível compartilhar: %1").arg(QString::fromUtf8(error->message));
    return std::nullopt;
}

} // namespace qb
