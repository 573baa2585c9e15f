// Type families from file name extensions, through the shared MIME database.
#include "items/type_family.h"

#include <gtest/gtest.h>

using qb::TypeFamily;

// Asks about each extension against each of the five families, so a wrong extra match fails just
// as a missing one does.
TEST(TypeFamily, ExtensionsAndTheirFamilies)
{
    const struct {
        const char *extension;
        std::optional<TypeFamily> family; // the one family it belongs to; none when absent
    } cases[] = {
        {"jpg", TypeFamily::image},
        {"heic", TypeFamily::image},
        {"svg", TypeFamily::image},
        {"mp4", TypeFamily::video},
        {"mov", TypeFamily::video},
        {"3gp", TypeFamily::video},
        {"ogv", TypeFamily::video},
        {"mp3", TypeFamily::audio},
        {"ogg", TypeFamily::audio},
        {"pdf", TypeFamily::pdf},
        {"zip", TypeFamily::archive},
        {"7z", TypeFamily::archive},
        {"rar", TypeFamily::archive},
        {"tgz", TypeFamily::archive},
        {"xz", TypeFamily::archive},
        {"zst", TypeFamily::archive},
        {"docx", std::nullopt},
        {"epub", std::nullopt},
        {"txt", std::nullopt},
        {"app", std::nullopt},
        {"", std::nullopt},
        {"qqqzzz", std::nullopt},
    };
    // The families are listed by hand: one left out here is not checked for false matches.
    const TypeFamily families[] = {
        TypeFamily::image, TypeFamily::video, TypeFamily::audio, TypeFamily::pdf, TypeFamily::archive};
    for (const auto &c : cases) {
        for (const TypeFamily family : families) {
            // An absent optional equals no family, so "txt", the empty extension and "qqqzzz" must
            // be refused five times each. "jpg" must be accepted for image and refused for the
            // other four.
            EXPECT_EQ(qb::extensionBelongsTo(QString::fromLatin1(c.extension), family), c.family == family)
                << c.extension << " / family " << int(family);
        }
    }
}
