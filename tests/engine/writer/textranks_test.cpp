// The ranks of a part's texts order them as their texts compare in the list mode, before and
// after the texts have been ranked, digits, letter case and lengths included.

#include <gtest/gtest.h>

#include "engine/writer/listorder.h"
#include "engine/writer/textranks.h"

namespace {

int Sign(int value) { return (value > 0) - (value < 0); }

TEST(TextRanks, CompareAsTheTextsBeforeAndAfterTheyAreRanked) {
    const QStringList words = {"", "а", "А", "б", "Иванов", "иванов", "ИВАНОВ", "Иванова", "Иван", "Ёж", "Еж", "ёж",
                               "Ежи", "Smith", "smith", "Smyth", "ООО Ромашка", "ООО  Ромашка", "Петров-Водкин",
                               "Петров Водкин", "ПетровВодкин", "О'Нил", "ОНил", "12-я Линия", "2-я Линия",
                               "корп. 2", "корп. 10", "корп.2", "а1", "а01", "а1б", "а1в", "а10", "1", "01", "10",
                               "😀Смайл", "王小明", "Ωmega", "z", "Z"};
    ItemCompareLangId = 1049;
    TTextPool pool;
    for (const QString& word : words) pool.Id(word);
    TTextRanks ranks(pool);
    // The first rounds compare the texts themselves; enough comparisons rank them.
    for (int round = 0; round < 4; ++round) {
        for (std::uint32_t a = 0; a < pool.Count(); ++a)
            for (std::uint32_t b = 0; b < pool.Count(); ++b)
                ASSERT_EQ(Sign(ranks.Compare(a, b)), Sign(CompareItemTexts(pool.Text(a), pool.Text(b))))
                    << round << ": " << pool.Text(a).toStdString() << " / " << pool.Text(b).toStdString();
    }
}

}  // namespace
