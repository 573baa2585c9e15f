// The text a drag on the desk carries; only this process writes it, but a drop may
// bring anything under its type.
#include "support/fuzz_support.h"

#include "desk/desk_payload.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qb::fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView text = qb::fuzz::inputBytes(data, size);
    if (const std::optional<qb::DeskPayload> payload = qb::DeskPayload::parse(text)) {
        // A payload read must be the one its text form reads as.
        if (qb::DeskPayload::parse(payload->string()) != payload)
            __builtin_trap();
    }
    qb::fuzz::ForeignMimeData mime;
    mime.offer(qb::deskPayloadMimeType, text.toByteArray());
    const qb::DeskDrop drop = qb::classifyDrop(mime, true);
    if (drop.kind == qb::DeskDrop::Kind::files)
        __builtin_trap(); // no file list was offered
    return 0;
}
