/*
 * Builds search results over directories written to a temporary folder, and reads exported DBF
 * tables and XML files back as rows of strings. Both readers give numbers as plain digits and
 * missing numbers in XML as 0, so that rows from either format can be joined by Rows and compared
 * as text. A further check tells whether this process still holds a file open.
 */
#include "tests/app/export/writers/exportfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <shapefil.h>

#include "engine/datafile/datafile.h"
#include "engine/platform/codepages.h"
#include "tests/support/directoryfixture.h"

namespace {

// The XML attributes in the order of the text export's columns.
const char* const kAttributes[] = {"number", "lastname",  "firstname", "middlename", "town",
                                   "street", "buildingn", "buildingc", "apartn",     "apartc"};
const char* const kNumberAttributes[] = {"number", "buildingn", "apartn"};

bool IsNumberAttribute(const QString& name) {
    for (const char* number : kNumberAttributes)
        if (name == QLatin1StringView(number)) return true;
    return false;
}

}  // namespace

// Each source is written to a file named after its code page, such as cp1251.dat, so the sources
// of one call need different code pages. The records are then added as one range: two items give
// records 0 to 1 of the file just added.
IPtr<TSearchResults> ResultsOver(const TempFolder& folder, const std::vector<ExportSource>& sources) {
    const IPtr<TSearchResults> results = MakeCounted(new TSearchResults);
    for (const ExportSource& source : sources) {
        const QString path = folder.File(QStringLiteral("cp%1.dat").arg(source.codePage));
        CreatorOptions options;
        options.codePage = static_cast<std::uint16_t>(source.codePage);
        options.digits = source.digits;
        WriteDirectory(path, source.items, options);
        const IPtr<TDataFile> file = TDataFile::CreateDataFile(path);
        file->EnsureLoaded();
        results->AddDataFile(IPtr<IDataFile>(file.get()));
        results->AddRange(results->DataFileCount() - 1, 0, file->RecordCount() - 1);
    }
    return results;
}

std::vector<QStringList> ReadTable(const QString& path, int codePage) {
    std::vector<QStringList> records;
    DBFHandle table = DBFOpen(QFile::encodeName(path).constData(), "rb");
    // The failure is recorded without ending the test, and the caller gets no rows.
    if (!table) {
        ADD_FAILURE() << "cannot open " << path.toStdString();
        return records;
    }
    for (int r = 0; r < DBFGetRecordCount(table); ++r) {
        QStringList values;
        for (int f = 0; f < DBFGetFieldCount(table); ++f) {
            // Text is decoded at once because shapelib returns a pointer into a buffer that it
            // reuses. Other fields are cut to whole numbers, so 12.0 becomes "12".
            if (DBFGetFieldInfo(table, f, nullptr, nullptr, nullptr) == FTString)
                values << DecodeText(DBFReadStringAttribute(table, r, f), codePage);
            else
                values << QString::number(static_cast<qint64>(DBFReadDoubleAttribute(table, r, f)));
        }
        records.push_back(values);
    }
    DBFClose(table);
    return records;
}

std::vector<QStringList> ReadXml(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<QStringList> records;
    while (xml.readNextStartElement()) {
        // Continuing from the root makes the next call step into its children.
        if (xml.name() == u"phones") continue;
        EXPECT_EQ(xml.name(), u"phone");
        QStringList values;
        for (const char* name : kAttributes) {
            const QString attribute = QLatin1StringView(name);
            const QString value = xml.attributes().value(attribute).toString();
            // Only the number columns turn an empty or absent attribute into "0"; text columns
            // stay empty.
            values << (value.isEmpty() && IsNumberAttribute(attribute) ? QStringLiteral("0") : value);
        }
        records.push_back(values);
        // Without this the next call would meet the end of this phone element, return false and
        // stop the loop after one record.
        xml.skipCurrentElement();
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return records;
}

// Two values 1 and Ivanov become the line "1|Ivanov".
std::string Rows(const std::vector<QStringList>& records) {
    QString text;
    for (const QStringList& record : records) text += record.join(u'|') + u'\n';
    return text.toStdString();
}

// On Linux each entry in this folder is a link to an open file. The links hold resolved paths, so
// the path is made canonical first, which needs the file to exist.
bool IsOpenInProcess(const QString& path) {
    const QString target = QFileInfo(path).canonicalFilePath();
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QFileInfo& fd : fds.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot))
        if (fd.symLinkTarget() == target) return true;
    return false;
}
