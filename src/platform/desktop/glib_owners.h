#pragma once

// Owners of GLib allocations, so that every return path releases them.
// For the .cpp files of src/platform that use GIO only: include it with the GIO
// headers, before any Qt header, and never from a header that other layers see.

#include <gio/gio.h>

#include <memory>

namespace qb::glib {

struct ObjectRelease {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <typename T> using ObjectPtr = std::unique_ptr<T, ObjectRelease>;

struct FreeRelease {
    void operator()(gpointer memory) const { g_free(memory); }
};
using CharPtr = std::unique_ptr<gchar, FreeRelease>;

struct ErrorRelease {
    void operator()(GError *error) const { g_error_free(error); }
};
using ErrorPtr = std::unique_ptr<GError, ErrorRelease>;

// A GList holding one reference to each of its objects, as GIO's queries return them
// and its launches take them; the references go with the list.
class ObjectList final {
public:
    explicit ObjectList(GList *list = nullptr) : m_list(list) { }
    ~ObjectList() { g_list_free_full(m_list, g_object_unref); }
    ObjectList(const ObjectList &) = delete;
    ObjectList &operator=(const ObjectList &) = delete;

    // Takes over the caller's reference to `object`.
    void append(gpointer object) { m_list = g_list_append(m_list, object); }
    GList *get() const { return m_list; }

private:
    GList *m_list;
};

} // namespace qb::glib
