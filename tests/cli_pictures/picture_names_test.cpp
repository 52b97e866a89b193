// The names of the --pictures files: position and caption.
#include "cli/picture_files.h"

#include <gtest/gtest.h>

using marv::cli::CaptionSlug;
using marv::cli::PictureFileName;

TEST(PictureNames, CaptionsBecomeLowerCaseWordsJoinedByDashes) {
    // Each caption with its expected slug: letters lowered, each run of other characters one dash,
    // none at either end; Cyrillic letters stay letters, and a caption without any letter or digit
    // gives an empty slug.
    const struct {
        const char* caption;
        const char* slug;
    } cases[] = {
        {"Time series", "time-series"},
        {"EVAL in percents", "eval-in-percents"},
        {"Source&reconstructed series", "source-reconstructed-series"},
        {"Pseudo-reconstruction", "pseudo-reconstruction"},
        {"  -- Lead, trail & 2 runs --  ", "lead-trail-2-runs"},
        {"Соб.ч. в процентах", "соб-ч-в-процентах"},
        {"Исходный и восстановленный ряд", "исходный-и-восстановленный-ряд"},
        {"%&*", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CaptionSlug(QString::fromUtf8(c.caption)), QString::fromUtf8(c.slug))
            << c.caption;
}

// The position is padded to two digits, then come a dash, the slug, a dot and the format.
TEST(PictureNames, TwoDigitPositionSlugAndFormat) {
    EXPECT_EQ(PictureFileName(5, "Eigenvectors", "png"), "05-eigenvectors.png");
    EXPECT_EQ(PictureFileName(9, "Pseudo-reconstruction", "wmf"), "09-pseudo-reconstruction.wmf");
}
