// The update feed comes from a server: whatever it sends must read as an announcement
// with safe addresses, or as none.
#include "support/fuzz_support.h"

#include "updates/update_feed.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qb::fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString error;
    const std::optional<qb::UpdateInfo> update =
        qb::parseUpdateFeed(qb::fuzz::inputBytes(data, size).toByteArray(), &error);
    if (update.has_value() == !error.isEmpty())
        __builtin_trap(); // a reason exactly when nothing was read
    if (update) {
        for (const QUrl &address : {update->url, update->page}) {
            if (!address.isEmpty() && address.scheme() != QLatin1String("https"))
                __builtin_trap();
        }
        if (!update->sha256.isEmpty() && update->sha256.size() != 32)
            __builtin_trap();
        (void)qb::isNewerThan(*update, QStringLiteral("1.0.0"), 3);
    }
    return 0;
}
