// The text pool: one copy and one number of each text, kept as the pool grows.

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

TEST(TextPool, NumbersTextsFromOneInTheOrderTheyFirstComeAndTheEmptyTextZero) {
    TTextPool pool;
    EXPECT_EQ(pool.Id(u""), 0u);
    EXPECT_EQ(pool.Count(), 1u);
    // Texts that differ only in case or length are texts of their own.
    const std::vector<QString> texts = {"Мира", "мира", "Мир", "Мира ", "a"};
    for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(pool.Id(texts[i]), i + 1) << texts[i].toStdString();
    // Past the table's first growth every number still gives its text back.
    for (int i = 0; i < 3000; ++i) pool.Id(QString::number(i));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(pool.Id(texts[i]), i + 1);
        EXPECT_EQ(pool.Text(std::uint32_t(i + 1)), texts[i]);
    }
    EXPECT_EQ(pool.Text(pool.Id(u"2999")), "2999");
    EXPECT_EQ(pool.Count(), 1u + texts.size() + 3000u);
    EXPECT_TRUE(pool.Text(0).isEmpty());
}

}  // namespace
