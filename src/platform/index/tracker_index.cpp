// GLib and Tracker come before any Qt header: GLib uses "signals" as an identifier.
#include <gio/gio.h>
#include <libtracker-sparql/tracker-sparql.h>

#include "platform/desktop/glib_owners.h"
#include "platform/index/index_predicate.h"
#include "platform/index/metadata_index.h"
#include "platform/index/tracker_query.h"

#include <QElapsedTimer>

#include <dlfcn.h>

#include <mutex>

namespace qb {

namespace {

constexpr const char *trackerFilesService = "org.freedesktop.Tracker3.Miner.Files";
constexpr int burstIntervalMs = 250;
constexpr int busCallTimeoutMs = 5000;

// The Tracker library and what it pulls in (a database engine, a JSON and an XML
// reader, stemmers) are loaded on the first search that finds the index running, not
// when the program starts: most sessions never search, and every library loaded at
// start delays the first window.
struct TrackerLibrary {
    decltype(&tracker_sparql_connection_bus_new) connectionBusNew;
    decltype(&tracker_sparql_connection_query_statement) queryStatement;
    decltype(&tracker_sparql_statement_bind_string) bindString;
    decltype(&tracker_sparql_statement_execute) execute;
    decltype(&tracker_sparql_cursor_next) next;
    decltype(&tracker_sparql_cursor_get_string) getString;
    decltype(&tracker_sparql_cursor_close) close;
};

template <typename Function> bool resolve(void *library, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// Null when the library is missing or lacks a function: the index then never answers.
// Loaded once and kept for the life of the process.
const TrackerLibrary *trackerLibrary()
{
    static const TrackerLibrary *loaded = []() -> const TrackerLibrary * {
        void *library = dlopen("libtracker-sparql-3.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return nullptr;
        static TrackerLibrary functions;
        if (resolve(library, "tracker_sparql_connection_bus_new", functions.connectionBusNew)
            && resolve(library, "tracker_sparql_connection_query_statement", functions.queryStatement)
            && resolve(library, "tracker_sparql_statement_bind_string", functions.bindString)
            && resolve(library, "tracker_sparql_statement_execute", functions.execute)
            && resolve(library, "tracker_sparql_cursor_next", functions.next)
            && resolve(library, "tracker_sparql_cursor_get_string", functions.getString)
            && resolve(library, "tracker_sparql_cursor_close", functions.close))
            return &functions;
        dlclose(library);
        return nullptr;
    }();
    return loaded;
}

// No failure is shown or told apart here (any failure means the index does not
// answer), so GLib calls are given no error to fill in.

// The file URI every result address begins with: the root's URI and a "/". GLib's own
// escaping, not ours (fileUri): the index stored its addresses that way, and the
// prefix must match them character for character.
std::optional<QString> uriPrefixOf(const FilePath &root)
{
    const glib::CharPtr uri(g_filename_to_uri(root.c_str(), nullptr, nullptr));
    if (!uri)
        return std::nullopt;
    QString prefix = QString::fromUtf8(uri.get());
    if (!prefix.endsWith(QLatin1Char('/')))
        prefix += QLatin1Char('/');
    return prefix;
}

// Asks the bus whether the service runs, without starting it: an indexer the user
// has not started (or has turned off) is not started by a search.
bool serviceIsRunning(GDBusConnection *bus)
{
    GVariant *reply = g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
        "org.freedesktop.DBus", "NameHasOwner", g_variant_new("(s)", trackerFilesService), G_VARIANT_TYPE("(b)"),
        G_DBUS_CALL_FLAGS_NO_AUTO_START, busCallTimeoutMs, nullptr, nullptr);
    if (!reply)
        return false;
    gboolean running = FALSE;
    g_variant_get(reply, "(b)", &running);
    g_variant_unref(reply);
    return running;
}

class TrackerIndex final : public MetadataIndex {
public:
    IndexOutcome run(const IndexRequest &request, const CancelCheck &cancelled, const BurstHandler &burst) override
    {
        const std::optional<IndexPredicate> predicate = IndexPredicate::parse(request.predicate);
        const std::optional<QString> rootPrefix = uriPrefixOf(request.root);
        if (!predicate || !rootPrefix)
            return IndexOutcome::refused;
        const glib::ObjectPtr<TrackerSparqlConnection> connection = connect();
        if (!connection)
            return IndexOutcome::refused;
        const TrackerLibrary &tracker = *trackerLibrary(); // loaded by connect()

        const TrackerQuery query = trackerQueryFor(*predicate, *rootPrefix, request.limit);
        const glib::ObjectPtr<TrackerSparqlStatement> statement(
            tracker.queryStatement(connection.get(), query.sparql.toUtf8().constData(), nullptr, nullptr));
        if (!statement) {
            forgetConnection();
            return IndexOutcome::refused;
        }
        for (const auto &[name, value] : query.bindings)
            tracker.bindString(statement.get(), name.toUtf8().constData(), value.toUtf8().constData());
        const glib::ObjectPtr<TrackerSparqlCursor> cursor(tracker.execute(statement.get(), nullptr, nullptr));
        if (!cursor) {
            forgetConnection();
            return IndexOutcome::refused;
        }
        readResults(tracker, cursor.get(), cancelled, burst);
        tracker.close(cursor.get());
        return IndexOutcome::finished;
    }

private:
    static void readResults(const TrackerLibrary &tracker, TrackerSparqlCursor *cursor, const CancelCheck &cancelled,
        const BurstHandler &burst)
    {
        std::vector<FilePath> paths;
        QElapsedTimer sinceBurst;
        sinceBurst.start();
        while (!cancelled() && tracker.next(cursor, nullptr, nullptr)) {
            const gchar *uri = tracker.getString(cursor, 0, nullptr);
            if (uri) {
                if (const glib::CharPtr path(g_filename_from_uri(uri, nullptr, nullptr)); path)
                    paths.emplace_back(QByteArray(path.get()));
            }
            if (!paths.empty() && sinceBurst.elapsed() >= burstIntervalMs) {
                if (!burst(std::exchange(paths, {})))
                    return;
                sinceBurst.restart();
            }
        }
        // A cursor that fails half way ends the run with what it gave.
        if (!paths.empty() && !cancelled())
            burst(std::move(paths));
    }

    // The connection to the index, made once and kept while the service runs there.
    glib::ObjectPtr<TrackerSparqlConnection> connect()
    {
        std::lock_guard lock(m_mutex);
        if (m_bus && g_dbus_connection_is_closed(m_bus.get())) {
            m_connection.reset();
            m_bus.reset();
        }
        if (!m_bus) {
            const glib::CharPtr address(g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, nullptr));
            if (!address)
                return nullptr;
            // A connection of our own, not the process-wide one: that one ends the
            // process when the bus goes away.
            m_bus.reset(g_dbus_connection_new_for_address_sync(address.get(),
                GDBusConnectionFlags(
                    G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT | G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
                nullptr, nullptr, nullptr));
            if (!m_bus)
                return nullptr;
        }
        if (!serviceIsRunning(m_bus.get()))
            return nullptr;
        if (!m_connection) {
            const TrackerLibrary *tracker = trackerLibrary();
            if (!tracker)
                return nullptr;
            m_connection.reset(tracker->connectionBusNew(trackerFilesService, nullptr, m_bus.get(), nullptr));
            if (!m_connection)
                return nullptr;
        }
        return glib::ObjectPtr<TrackerSparqlConnection>(
            static_cast<TrackerSparqlConnection *>(g_object_ref(m_connection.get())));
    }

    void forgetConnection()
    {
        std::lock_guard lock(m_mutex);
        m_connection.reset();
    }

    std::mutex m_mutex;
    glib::ObjectPtr<GDBusConnection> m_bus;
    glib::ObjectPtr<TrackerSparqlConnection> m_connection;
};

} // namespace

std::shared_ptr<MetadataIndex> makeTrackerIndex()
{
    return std::make_shared<TrackerIndex>();
}

} // namespace qb
