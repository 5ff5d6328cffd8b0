// tdxtool maindata: builds a main data file from a plan (the plan's format is described in
// tools/builders/maindataplan.h) and answers look-ups on a main data file:
//   --code DIGITS        the region a dialling code stands for: region=ID country=CC area=AC, or none
//   --split DIGITS       an international number split: region=ID country=CC area=AC local=NUMBER
//   --intervals DIGITS   the index of every interval matching the digits, one per line
//   --name TEXT          the id of every region with a name beginning with TEXT, one per line
//   --region ID --lang LANGID   name=, alt=, qualifier=, path= and country= of the region
//   --top                the top-level region ids, one per line

#include <QFile>

#include "engine/address/addressfactory.h"
#include "engine/core/errors.h"
#include "engine/maindata/qvdata.h"
#include "tools/builders/maindatawriter.h"
#include "tools/tdxtool/command.h"

namespace {

void PrintLine(const QString& line) { PrintOut(line + u'\n'); }
QString Text(const QByteArray& digits) { return QString::fromLatin1(digits); }

int Build(const QStringList& args) {
    if (args.size() != 2) throw UsageError("maindata build needs a plan and an output file");
    QFile planFile(args[0]);
    if (!planFile.open(QIODevice::ReadOnly))
        throw FileAccessError(QString("Cannot open %1: %2").arg(args[0], planFile.errorString()));
    const MainDataPlan plan = ReadMainDataPlan(QString::fromUtf8(planFile.readAll()), args[0]);
    WriteMainDataFile(plan, args[1]);
    PrintLine(QString("%1: %2 regions, %3 intervals").arg(args[1]).arg(plan.Regions.size()).arg(plan.Intervals.size()));
    return 0;
}

int ParseNumber(const QString& text, const char* what) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok) throw UsageError(QString("%1 \"%2\" is not a number").arg(what, text).toStdString());
    return value;
}

void PrintCodeRegion(const TQVData& data, const QByteArray& digits) {
    TQVRegion region;
    QByteArray country, area;
    if (!data.FindCodeRegion(digits, region, country, area)) return PrintLine("none");
    PrintLine(QString("region=%1 country=%2 area=%3").arg(region.Id).arg(Text(country), Text(area)));
}

void PrintSplit(const TQVData& data, const QByteArray& digits) {
    TQVRegion region;
    QByteArray country, area, local;
    data.SplitPhone(digits, region, country, area, local);
    PrintLine(QString("region=%1 country=%2 area=%3 local=%4")
                  .arg(region.Id)
                  .arg(Text(country), Text(area), Text(local)));
}

void PrintIntervals(const TQVData& data, const QByteArray& digits) {
    TQVData::TQVIntervals intervals;
    data.FindIntervals(digits, intervals);
    for (const TQVInterval& interval : intervals) PrintLine(QString::number(interval.Index));
}

void PrintRegionsByName(const TQVData& data, const QString& text) {
    TQVRegionsArray regions;
    data.FindRegionsByName(text, regions);
    for (const TQVRegion& region : regions) PrintLine(QString::number(region.Id));
}

void PrintRegion(const TQVData& data, int id, std::uint16_t langId) {
    TQVRegion region;
    data.ReadRegion(id, region);
    PrintLine("name=" + GetRegionName(region, nkName, langId));
    PrintLine("alt=" + GetRegionName(region, nkAltName, langId));
    PrintLine("qualifier=" + GetRegionName(region, nkQualifier, langId));
    // The country of the record as read: formatting the path sets the record's country id to
    // the topmost region.
    TQVRegion asRead = region;
    const int countryId = GetCountryId(asRead);
    StartAddressFormatting();
    PrintLine("path=" + GetRegionPath(region, langId));
    StopAddressFormatting();
    PrintLine("country=" + QString::number(countryId));
}

int Lookup(const QStringList& args) {
    if (args.size() < 2) throw UsageError("maindata lookup needs a main data file and a question");
    MainData = std::make_unique<TQVData>(args[0]);
    MainData->ReadHeader();
    const QString& option = args[1];
    const QStringList values = args.mid(2);
    const auto value = [&](qsizetype count) {
        if (values.size() != count) throw UsageError(QString("%1 needs %2 value(s)").arg(option).arg(count).toStdString());
        return values.value(0);
    };
    if (option == "--code") PrintCodeRegion(*MainData, value(1).toLatin1());
    else if (option == "--split") PrintSplit(*MainData, value(1).toLatin1());
    else if (option == "--intervals") PrintIntervals(*MainData, value(1).toLatin1());
    else if (option == "--name") PrintRegionsByName(*MainData, value(1));
    else if (option == "--top") {
        value(0);
        for (std::int32_t id : MainData->TopRegions()) PrintLine(QString::number(id));
    } else if (option == "--region") {
        value(3);
        if (values[1] != "--lang") throw UsageError("--region needs --lang");
        PrintRegion(*MainData, ParseNumber(values[0], "region id"),
                    static_cast<std::uint16_t>(ParseNumber(values[2], "language id")));
    } else {
        throw UsageError(QString("unknown question %1").arg(option).toStdString());
    }
    return 0;
}

int Run(const QStringList& args) {
    if (args.value(0) == "build") return Build(args.mid(1));
    if (args.value(0) == "lookup") return Lookup(args.mid(1));
    throw UsageError("maindata needs build or lookup");
}

const TdxCommand kMainDataCommand(
    "maindata",
    "maindata build PLAN OUT.dat | maindata lookup MAIN.dat --code DIGITS | --split DIGITS | "
    "--intervals DIGITS | --name TEXT | --region ID --lang LANGID | --top",
    Run);

}  // namespace
