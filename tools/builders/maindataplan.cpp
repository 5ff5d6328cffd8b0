/*
 * Turns the text of a plan into a checked MainDataPlan or throws an InvalidValueError that names
 * the plan and a line. Each statement is split into tokens and handed to the reader for its
 * keyword, which checks what can be judged on the spot and appends to the plan being built. Checks
 * that need the whole plan wait until the last line is read: references to regions first, then the
 * widths, then the default top-level table. The limits enforced on the way are those of the
 * integer types that the plan and the writer store the values in.
 */
#include "tools/builders/maindataplan.h"

#include <QStringList>
#include <map>

#include "engine/core/errors.h"
#include "engine/maindata/qvregion.h"

namespace {

// Quoted is kept because the text alone cannot show it: ReadName insists on a quoted text, and
// Options refuses a quoted argument even if it looks like key=value.
struct Token {
    QString Text;
    bool Quoted = false;
};

// Accepts ASCII digits alone, so the later conversion to Latin-1 loses nothing. An empty text
// passes, which is why Digits tests for that separately.
bool IsDigits(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Serves for one plan: the fields gather state over the whole text and Read moves the plan out at
// the end, so a second Read on the same object would start from leftovers.
class PlanReader {
public:
    explicit PlanReader(const QString& planName) : planName_(planName) {}

    MainDataPlan Read(const QString& text) {
        const QStringList lines = text.split(u'\n');
        for (int i = 0; i < lines.size(); ++i) {
            // Set before anything can fail, since the one-argument Fail reports this line. Comment
            // and blank lines count too, so the numbers match what an editor shows.
            line_ = i + 1;
            const QString statement = lines[i].trimmed();
            if (statement.isEmpty() || statement.startsWith(u'#')) continue;
            ReadStatement(Tokenize(statement));
        }
        // A region may name a parent or an included-into region that comes later in the text, so
        // ids can only be checked once all regions are read.
        CheckReferences();
        ApplyWidths();
        if (!topGiven_) DefaultTopRegions();
        return std::move(plan_);
    }

private:
    [[noreturn]] void Fail(int line, const QString& fault) const {
        throw InvalidValueError(QString("%1:%2: %3").arg(planName_).arg(line).arg(fault));
    }
    [[noreturn]] void Fail(const QString& fault) const { Fail(line_, fault); }

    // A token is either a quoted text or a run of non-space characters. A quote mark has its
    // special meaning only at the start of a token; inside an unquoted one it is an ordinary
    // character. An empty pair of quotes still yields a token, with empty text.
    std::vector<Token> Tokenize(const QString& statement) const {
        std::vector<Token> tokens;
        for (qsizetype i = 0; i < statement.size();) {
            if (statement[i].isSpace()) {
                ++i;
                continue;
            }
            Token token;
            if (statement[i] == u'"') {
                token.Quoted = true;
                for (++i; i < statement.size() && statement[i] != u'"'; ++i) {
                    // Steps over the backslash so that the next character is taken literally, even
                    // a quote mark, which would otherwise end the text: "a\"b" is read as a"b.
                    if (statement[i] == u'\\' && i + 1 < statement.size()) ++i;
                    token.Text.append(statement[i]);
                }
                if (i >= statement.size()) Fail("a quoted text is not closed");
                ++i;
            } else {
                while (i < statement.size() && !statement[i].isSpace()) token.Text.append(statement[i++]);
            }
            tokens.push_back(token);
        }
        return tokens;
    }

    void ReadStatement(const std::vector<Token>& tokens) {
        // There is at least one token, because Read passes on only trimmed lines that are not
        // empty.
        const QString& keyword = tokens[0].Text;
        const std::vector<Token> args(tokens.begin() + 1, tokens.end());
        if (keyword == "layout") ReadLayout(args);
        else if (keyword == "region") ReadRegion(args);
        else if (keyword == "name") ReadName(args);
        else if (keyword == "top") ReadTop(args);
        else if (keyword == "interval") ReadInterval(args);
        else Fail(QString("unknown statement \"%1\"").arg(keyword));
    }

    // Callers narrow the result with a cast, so min and max must lie within the type they cast to;
    // the range check is what keeps that cast from changing the value. An empty text fails as
    // well.
    std::int64_t Number(const QString& text, std::int64_t min, std::int64_t max, const QString& what) const {
        bool ok = false;
        const std::int64_t value = text.toLongLong(&ok);
        if (!ok || value < min || value > max)
            Fail(QString("%1 \"%2\" is not a whole number from %3 to %4").arg(what, text).arg(min).arg(max));
        return value;
    }

    QByteArray Digits(const QString& text, const QString& what) const {
        if (text.isEmpty() || !IsDigits(text)) Fail(QString("%1 \"%2\" is not a string of digits").arg(what, text));
        return text.toLatin1();
    }

    // key=value arguments, each of the allowed keys at most once.
    std::map<QString, QString> Options(const std::vector<Token>& args, std::size_t from,
                                       const QStringList& allowed) const {
        std::map<QString, QString> options;
        for (std::size_t i = from; i < args.size(); ++i) {
            // Splits at the first equals sign, so a value may contain further ones. Without any
            // sign the index is -1, which the next test rejects.
            const qsizetype equals = args[i].Text.indexOf(u'=');
            const QString key = args[i].Text.left(equals);
            if (args[i].Quoted || equals < 0 || !allowed.contains(key))
                Fail(QString("unknown argument \"%1\"; expected one of %2=").arg(args[i].Text, allowed.join("=, ")));
            // emplace leaves an existing key alone and answers false, which reveals the
            // repetition. The map hands its entries out in key order, so when several values are
            // wrong, the one reported need not be the first on the line.
            if (!options.emplace(key, args[i].Text.mid(equals + 1)).second)
                Fail(QString("%1= is given twice").arg(key));
        }
        return options;
    }

    std::vector<std::int32_t> IdList(const QString& text, const QString& what) const {
        std::vector<std::int32_t> ids;
        // Empty pieces are dropped: "3,,5" gives 3 and 5, and an empty value gives an empty list.
        // The lower bound of -1 lets the "none" id through; whether the other ids exist is checked
        // in CheckReferences.
        for (const QString& piece : text.split(u',', Qt::SkipEmptyParts))
            ids.push_back(static_cast<std::int32_t>(Number(piece, -1, INT32_MAX, what)));
        return ids;
    }

    void ReadLayout(const std::vector<Token>& args) {
        // Lines are counted from 1, so 0 means that no layout has been read yet.
        if (layoutLine_) Fail(QString("a second layout; the first is on line %1").arg(layoutLine_));
        layoutLine_ = line_;
        for (const auto& [key, value] : Options(args, 0, {"code-width", "number-width", "padding"})) {
            if (key == "padding") {
                if (value != "blank" && value != "nul") Fail("padding must be blank or nul");
                plan_.Padding = value == "blank" ? ' ' : '\0';
            } else {
                // Only noted here, not yet put into the plan: a layout may stand before, between
                // or after the intervals, and ApplyWidths compares them when all are known.
                auto& width = key == "code-width" ? codeWidth_ : numberWidth_;
                width = static_cast<std::uint8_t>(Number(value, 0, 255, key));
            }
        }
    }

    void ReadRegion(const std::vector<Token>& args) {
        if (args.empty()) Fail("a region needs its id");
        // The next id must equal the number of regions read so far. This keeps a region's id equal
        // to its index in the vector, on which the later lookups and the writer rely.
        const int expected = static_cast<int>(plan_.Regions.size());
        if (Number(args[0].Text, 0, INT32_MAX, "region id") != expected)
            Fail(QString("region %1 out of order: region %2 comes next").arg(args[0].Text).arg(expected));
        PlanRegion region;
        region.Line = line_;
        for (const auto& [key, value] : Options(args, 1, {"parent", "bits", "included", "codes", "reserved"})) {
            if (key == "parent") {
                region.ParentId = static_cast<std::int32_t>(Number(value, -1, INT32_MAX, "parent"));
            } else if (key == "bits") {
                // Each number sets one bit, so "0,3" gives 1 + 8 = 9. Naming a bit twice changes
                // nothing.
                for (const QString& bit : value.split(u',', Qt::SkipEmptyParts))
                    region.Flags |= static_cast<std::uint8_t>(1u << Number(bit, 0, 7, "flag bit"));
            } else if (key == "included") {
                region.IncludedIn = IdList(value, "included-into id");
                if (region.IncludedIn.size() > 255) Fail("more than 255 included-into ids");
            } else if (key == "codes") {
                // Unlike the id lists, empty pieces are kept here, so "7495,,7499" fails in
                // Digits. Splitting an empty value still gives one empty piece, hence the test
                // that lets an empty code list pass. The list is stored whole, commas included.
                for (const QString& code : value.split(u',')) {
                    if (!value.isEmpty()) Digits(code, "code");
                }
                if (value.size() > 65535) Fail("the code list is longer than 65535 characters");
                region.Codes = value.toLatin1();
            } else {
                region.Reserved = static_cast<std::uint8_t>(Number(value, 0, 255, "reserved byte"));
            }
        }
        plan_.Regions.push_back(region);
    }

    void ReadName(const std::vector<Token>& args) {
        if (plan_.Regions.empty()) Fail("a name before any region");
        if (args.size() < 3 || args.size() > 4 || !args[2].Quoted)
            Fail("a name is: name KIND LANGID \"TEXT\" [indexed|unindexed]");
        PlanName name;
        name.Kind = static_cast<std::uint8_t>(Number(args[0].Text, 0, 255, "name kind"));
        name.LangId = static_cast<std::uint16_t>(Number(args[1].Text, 0, 65535, "language id"));
        name.Text = args[2].Text;
        // The default follows from the kind; a fourth argument, if given, overrides it in either
        // direction.
        name.Indexed = name.Kind == nkName || name.Kind == nkAltName;
        if (args.size() == 4) {
            if (args[3].Text != "indexed" && args[3].Text != "unindexed")
                Fail(QString("\"%1\" is neither indexed nor unindexed").arg(args[3].Text));
            name.Indexed = args[3].Text == "indexed";
        }
        if (name.Text.size() > 65535) Fail("a name longer than 65535 characters");
        std::vector<PlanName>& names = plan_.Regions.back().Names;
        // Tested before the push, so a region can reach 65535 names but not exceed it; the writer
        // stores the count in 16 bits.
        if (names.size() == 65535) Fail("a region with more than 65535 names");
        names.push_back(name);
    }

    void ReadTop(const std::vector<Token>& args) {
        if (topGiven_) Fail(QString("a second top-level table; the first is on line %1").arg(topLine_));
        // A flag of its own rather than a test for an empty list: "top" without ids is a
        // deliberate empty table and must not be replaced by the default one.
        topGiven_ = true;
        topLine_ = line_;
        if (args.size() > 65535) Fail("more than 65535 top-level entries");
        for (const Token& arg : args)
            plan_.TopRegions.push_back(static_cast<std::int32_t>(Number(arg.Text, 0, INT32_MAX, "region id")));
    }

    void ReadInterval(const std::vector<Token>& args) {
        if (args.size() != 5) Fail("an interval is: interval CODE FROM TO REGION COUNTRY-CODE-LENGTH");
        PlanInterval interval;
        interval.Line = line_;
        interval.Code = Digits(args[0].Text, "code");
        interval.RangeFrom = Digits(args[1].Text, "range start");
        interval.RangeTo = Digits(args[2].Text, "range end");
        interval.RegionId = static_cast<std::int32_t>(Number(args[3].Text, 0, INT32_MAX, "region id"));
        // The country code is a prefix of the code, so its length is bounded by the code's own.
        // For a code of more than 255 digits the cast could cut the value, but ApplyWidths later
        // refuses such a plan.
        interval.CountryCodeLength =
            static_cast<std::uint8_t>(Number(args[4].Text, 0, interval.Code.size(), "country-code length"));
        if (!interval.RangeFrom.startsWith(interval.Code) || !interval.RangeTo.startsWith(interval.Code))
            Fail(QString("the range ends must begin with the code %1").arg(args[0].Text));
        const TQVInterval self = AsInterval(interval);
        // The start is looked up in the interval it belongs to. A result of 0 counts as lying
        // inside, and anything else means that the two ends are the wrong way round.
        if (CompareInterval(self, interval.RangeFrom) != 0)
            Fail(QString("the range start %1 lies above the range end %2").arg(args[1].Text, args[2].Text));
        if (!plan_.Intervals.empty()) {
            const PlanInterval& previous = plan_.Intervals.back();
            // Only -1 is accepted, the result taken to mean that the new start lies beyond the
            // previous interval; 0 would be an overlap. Comparing with the direct predecessor is
            // enough, because that one passed the same test against its own.
            if (CompareInterval(AsInterval(previous), interval.RangeFrom) != -1)
                Fail(QString("interval %1..%2 does not lie above the interval of line %3")
                         .arg(args[1].Text, args[2].Text)
                         .arg(previous.Line));
        }
        plan_.Intervals.push_back(interval);
    }

    static TQVInterval AsInterval(const PlanInterval& interval) {
        TQVInterval result;
        result.RangeFrom = interval.RangeFrom;
        result.RangeTo = interval.RangeTo;
        return result;
    }

    void CheckRegion(int line, std::int32_t id, const QString& what, bool noneAllowed) const {
        const bool none = noneAllowed && id == -1;
        // The size is cast to a signed type so that a negative id is not turned into a huge
        // unsigned number in the comparison.
        if (!none && (id < 0 || id >= static_cast<std::int64_t>(plan_.Regions.size())))
            Fail(line, QString("%1 %2 is not a region of the plan").arg(what).arg(id));
    }

    void CheckReferences() const {
        for (const PlanRegion& region : plan_.Regions) {
            CheckRegion(region.Line, region.ParentId, "parent", true);
            for (std::int32_t id : region.IncludedIn) CheckRegion(region.Line, id, "included-into region", true);
        }
        // Must follow the loop above: walking the chains uses parent ids as indexes into Regions,
        // and only now is each known to be -1 or an existing region.
        CheckParentChains();
        for (const PlanInterval& interval : plan_.Intervals) CheckRegion(interval.Line, interval.RegionId, "region", false);
        for (std::int32_t id : plan_.TopRegions) CheckRegion(topLine_, id, "top-level region", false);
    }

    void CheckParentChains() const {
        const int circular = FirstRegionInParentCircle(
            plan_.Regions.size(), [this](int id) { return plan_.Regions[id].ParentId; });
        if (circular != -1) Fail(plan_.Regions[circular].Line, "the chain of parents runs in a circle");
    }

    void ApplyWidths() {
        std::uint8_t longestCode = 0;
        std::uint8_t longestNumber = 0;
        for (const PlanInterval& interval : plan_.Intervals) {
            // Comes before the maxima because these are kept in 8 bits: a length of 256 would wrap
            // to 0 and slip through as a short text.
            if (interval.Code.size() > 255 || interval.RangeFrom.size() > 255 || interval.RangeTo.size() > 255)
                Fail(interval.Line, "a text longer than 255 digits");
            longestCode = std::max<std::uint8_t>(longestCode, interval.Code.size());
            longestNumber = std::max<std::uint8_t>(
                longestNumber, std::max(interval.RangeFrom.size(), interval.RangeTo.size()));
            if (codeWidth_ && interval.Code.size() > *codeWidth_)
                Fail(interval.Line, QString("the code is wider than the code width %1").arg(*codeWidth_));
            if (numberWidth_ && std::max(interval.RangeFrom.size(), interval.RangeTo.size()) > *numberWidth_)
                Fail(interval.Line, QString("a range end is wider than the number width %1").arg(*numberWidth_));
        }
        // A width from the layout wins, even if it is larger than needed. Otherwise the longest
        // text decides: codes "44" and "7495" give a code width of 4.
        plan_.CodeWidth = codeWidth_.value_or(longestCode);
        plan_.NumberWidth = numberWidth_.value_or(longestNumber);
    }

    void DefaultTopRegions() {
        for (std::size_t id = 0; id < plan_.Regions.size(); ++id)
            if (plan_.Regions[id].ParentId == -1) plan_.TopRegions.push_back(static_cast<std::int32_t>(id));
        // With more than 65535 entries there is certainly a last region, so back() is valid here.
        if (plan_.TopRegions.size() > 65535) Fail(plan_.Regions.back().Line, "more than 65535 top-level regions");
    }

    QString planName_;
    // After the reading loop this stays at the last line, so the checks on the whole plan pass a
    // stored line number to Fail instead.
    int line_ = 0;
    int layoutLine_ = 0;
    int topLine_ = 0;
    bool topGiven_ = false;
    // Empty means that the layout did not give the width; an explicit 0 is a real value and is
    // enforced as such.
    std::optional<std::uint8_t> codeWidth_;
    std::optional<std::uint8_t> numberWidth_;
    MainDataPlan plan_;
};

}  // namespace

MainDataPlan ReadMainDataPlan(const QString& text, const QString& planName) {
    return PlanReader(planName).Read(text);
}
