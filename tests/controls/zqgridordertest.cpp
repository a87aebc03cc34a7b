// The order a header click gives to columns of numbers, of dates in the forms stations write,
// and of text.

#include "platform/text/conversions.h"
#include "platform/ui/commandbutton.h"

#include "support/localeguard.h"
#include "zqgridfixture.h"

#include <QDateTime>

#include <algorithm>
#include <numeric>
#include <vector>

using platform::text::Conversions;

namespace {

constexpr int Rows = 36;
enum Columns { Numbers, RussianDates, EnglishDates, CDates, Texts, Ids };

// Row i holds the values of rank i / 2 in a scrambled order, so that every value is there
// twice; the last row holds texts that read as no number and no date.
int rankOf(int row) { return (row * 23 % Rows) / 2; }

// A moment as a station writes it in its locale: the short date, " - ", the time.
QString stamp(const QDateTime& moment, const QLocale& locale) {
    const LocaleGuard station(locale);
    return Conversions::shortDate(moment.date()) + QStringLiteral(" - ") + Conversions::timeOfDay(moment.time());
}

QString rowOf(int row) {
    if (row == Rows)
        return QStringLiteral("12a|31.02.2026 - 10:00:00|13/40/2026 - 1:00:00 PM|нет даты|Я последний|%1").arg(row);
    const int rank = rankOf(row);
    // Days across a month's and a year's end, hours across noon.
    const QDateTime moment = QDateTime(QDate(2025, 12, 20), QTime(8, 5, 0)).addSecs(rank * (3 * 86400 + 3 * 3600 + 61));
    return QStringList({Conversions::toText(rank * 7.25 - 40), stamp(moment, QLocale(QLocale::Russian, QLocale::Russia)),
                        stamp(moment, QLocale(QLocale::English, QLocale::UnitedStates)), stamp(moment, QLocale::c()),
                        QStringLiteral("Ученик %1").arg(rank), QString::number(row)})
        .join(QLatin1Char('|'));
}

// The ids of the rows in the order of their ranks, equal ranks in the order of the ids.
QStringList idsByRank(bool ascending) {
    std::vector<int> rows(Rows + 1);
    std::iota(rows.begin(), rows.end(), 0);
    const auto rank = [](int row) { return row == Rows ? Rows : rankOf(row); };
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) { return ascending ? rank(a) < rank(b) : rank(a) > rank(b); });
    QStringList ids;
    for (int row : rows)
        ids << QString::number(row);
    return ids;
}

// Texts ascending by their character codes, equal ones in the order of the ids.
QStringList idsByText(bool ascending) {
    QStringList rows;
    for (int row = 0; row <= Rows; ++row)
        rows << rowOf(row);
    std::vector<int> order(Rows + 1);
    std::iota(order.begin(), order.end(), 0);
    const auto text = [&](int row) { return rows[row].split(QLatin1Char('|'))[Texts]; };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return ascending ? text(a) < text(b) : text(b) < text(a); });
    QStringList ids;
    for (int row : order)
        ids << QString::number(row);
    return ids;
}

class ZqGridOrderTest : public ZqGridFixture, public testing::WithParamInterface<QLocale::Language> {};

TEST_P(ZqGridOrderTest, NumbersSortByValueDatesByMomentAndTheRestAsTextStably) {
    const LocaleGuard user(GetParam() == QLocale::Russian ? QLocale(QLocale::Russian, QLocale::Russia)
                                                          : QLocale(QLocale::English, QLocale::UnitedStates));
    QStringList rows;
    for (int row = 0; row <= Rows; ++row)
        rows << rowOf(row);
    fill(rows);
    // Every header within the grid's width, where the user can click it.
    for (int x = 0; x <= Ids; ++x)
        grid->setColWidth(x, 900);
    // The texts' own order differs from that of the values in every column of values.
    for (int x : {Numbers, RussianDates, EnglishDates, CDates}) {
        QStringList texts = column(x);
        std::sort(texts.begin(), texts.end());
        clickHeader(x);
        EXPECT_NE(column(x), texts) << x;
        clickHeader(x);
    }

    struct Case {
        const char* what;
        int x;
    } cases[] = {
        {"numbers", Numbers}, {"dd.MM.yyyy", RussianDates}, {"M/d/yyyy", EnglishDates}, {"d MMM yyyy", CDates}, {"texts", Texts},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows of equal values keep the order they have: first the ids' order.
        grid->Cap(Ids).setTag(QString());
        grid->Cap(c.x).setTag(QString());
        clickHeader(Ids);
        QStringList ids;
        for (int row = 0; row <= Rows; ++row)
            ids << QString::number(row);
        ASSERT_EQ(column(Ids), ids) << "sorted by the ids first";
        clickHeader(c.x);
        EXPECT_EQ(column(Ids), c.x == Texts ? idsByText(true) : idsByRank(true));
        clickHeader(c.x);
        EXPECT_EQ(column(Ids), c.x == Texts ? idsByText(false) : idsByRank(false));
        // Every row moved whole.
        for (int y = 0; y <= grid->ToY(); ++y)
            EXPECT_EQ(table()[y], rowOf(grid->Value(Ids, y).toInt()));
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, ZqGridOrderTest, testing::Values(QLocale::Russian, QLocale::English),
                         [](const testing::TestParamInfo<QLocale::Language>& locale) {
                             return locale.param == QLocale::Russian ? "Russian" : "English";
                         });

}  // namespace
