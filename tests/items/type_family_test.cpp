// Type families from file name extensions, through the shared MIME database.
#include "items/type_family.h"

#include <gtest/gtest.h>

using qb::TypeFamily;

TEST(TypeFamily, ExtensionsAndTheirFamilies)
{
    const struct {
        const char *extension;
        std::optional<TypeFamily> family; // the one family it belongs to; none when absent
    } cases[] = {
        {"jpg", TypeFamily::Image},
        {"heic", TypeFamily::Image},
        {"svg", TypeFamily::Image},
        {"mp4", TypeFamily::Video},
        {"mov", TypeFamily::Video},
        {"3gp", TypeFamily::Video},
        {"ogv", TypeFamily::Video},
        {"mp3", TypeFamily::Audio},
        {"ogg", TypeFamily::Audio},
        {"pdf", TypeFamily::Pdf},
        {"zip", TypeFamily::Archive},
        {"7z", TypeFamily::Archive},
        {"rar", TypeFamily::Archive},
        {"tgz", TypeFamily::Archive},
        {"xz", TypeFamily::Archive},
        {"zst", TypeFamily::Archive},
        {"docx", std::nullopt},
        {"epub", std::nullopt},
        {"txt", std::nullopt},
        {"app", std::nullopt},
        {"", std::nullopt},
        {"qqqzzz", std::nullopt},
    };
    const TypeFamily families[] = {
        TypeFamily::Image, TypeFamily::Video, TypeFamily::Audio, TypeFamily::Pdf, TypeFamily::Archive};
    for (const auto &c : cases) {
        for (const TypeFamily family : families) {
            EXPECT_EQ(qb::extensionBelongsTo(QString::fromLatin1(c.extension), family), c.family == family)
                << c.extension << " / family " << int(family);
        }
    }
}
