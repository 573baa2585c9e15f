#pragma once

// Owners of GLib allocations, so that every return path releases them.
// For the .cpp files of src/platform that use GIO only: include it after the GIO
// headers, and never from a header that other layers see.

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

} // namespace qb::glib
