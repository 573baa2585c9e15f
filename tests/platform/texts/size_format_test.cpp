/*
 * Checks the text of byte counts in two styles: file sizes step by 1000, memory sizes by 1024.
 */
#include "platform/texts/size_format.h"

#include <gtest/gtest.h>

TEST(SizeFormat, FileStyleInTheUsersLocale)
{
    // Tests run in Brazilian Portuguese: a comma separates decimals.
    const struct {
        // Kilobytes have no decimals, so 1499 gives 1 KB and 1500 gives 2 KB. 999'500 would round
        // to 1000 KB and moves up to 1 MB.
        qint64 bytes;
        const char *text;
    } cases[] = {
        {0, "Zero KB"},
        {1, "1 byte"},
        {999, "999 bytes"},
        {1000, "1 KB"},
        {1499, "1 KB"},
        {1500, "2 KB"},
        {999'499, "999 KB"},
        {999'500, "1 MB"},
        {1'500'000, "1,5 MB"},
        {2'000'000, "2 MB"},
        {2'360'000'000, "2,36 GB"},
        {1'100'000'000'000, "1,1 TB"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(qb::formatFileSize(c.bytes), QString::fromUtf8(c.text)) << c.bytes;
}

TEST(SizeFormat, MemoryStyleCountsInBinarySteps)
{
    const struct {
        // 600'000'001 / 1'048'576 is about 572.2, shown with one decimal; 1023 is below the first
        // step and stays in bytes.
        qint64 bytes;
        const char *text;
    } cases[] = {
        {0, "Zero KB"},
        {1023, "1.023 bytes"},
        {1024, "1 KB"},
        {1'048'576, "1 MB"},
        {1'572'864, "1,5 MB"},
        {600'000'001, "572,2 MB"},
        {8'589'934'592, "8 GB"},
        {17'179'869'184 + 536'870'912, "16,5 GB"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(qb::formatMemorySize(c.bytes), QString::fromUtf8(c.text)) << c.bytes;
}
