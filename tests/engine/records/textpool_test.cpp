// The text pool: one copy of each text, kept as the pool grows.

#include <gtest/gtest.h>

#include "engine/records/textpool.h"

namespace {

TEST(TextPool, HandsOutOneCopyOfEachTextAsItGrows) {
    TTextPool pool;
    std::vector<QString> first;
    for (int i = 0; i < 5000; ++i) first.push_back(pool.Shared(QString("текст %1").arg(i)));
    for (int i = 0; i < 5000; ++i) {
        const QString again = pool.Shared(QString("текст %1").arg(i));
        ASSERT_EQ(again, first[i]);
        ASSERT_EQ(again.constData(), first[i].constData()) << i;
    }
    EXPECT_TRUE(pool.Shared(u"").isEmpty());
}

}  // namespace
