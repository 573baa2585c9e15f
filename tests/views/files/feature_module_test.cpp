#include "platform/system/feature_module.h"
#include "thumbnails/video_frame_module.h"
#include "views/files/media_playback_module.h"
#include "views/files/pdf_module.h"

#include <gtest/gtest.h>

using namespace qb;

// A test program lies in the build tree, so the modules built beside it serve it; the
// program's other parts rely on getting the same instance every time.
TEST(FeatureModule, TheBuiltModulesLoadOnceWithTheirInterfacesAndAnUnknownOneIsNull)
{
    QObject *media = featureModule("media");
    ASSERT_NE(media, nullptr);
    EXPECT_NE(qobject_cast<VideoFrameModule *>(media), nullptr);
    EXPECT_NE(qobject_cast<MediaPlaybackModule *>(media), nullptr);
    EXPECT_EQ(qobject_cast<PdfModule *>(media), nullptr);
    EXPECT_EQ(featureModule("media"), media);
#if QB_HAVE_PDF_MODULE
    EXPECT_NE(featureModuleAs<PdfModule>("pdf"), nullptr);
#endif
    EXPECT_EQ(featureModule("nonexistent"), nullptr);
    EXPECT_EQ(featureModule("nonexistent"), nullptr);
}
