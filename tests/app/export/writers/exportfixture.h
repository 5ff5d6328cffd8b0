#pragma once
// Result sets over small directory files for the export tests, and the readers that take an
// exported table or XML file back to its values.

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "engine/search/searchresults.h"
#include "engine/writer/phonecreator.h"
#include "tests/support/tempfolder.h"

// A result set of every record, in record order, of each file written from `items` in its code
// page (the files are named after their code page in `folder`).
struct ExportSource {
    std::vector<TPhoneItem> items;
    int codePage;
    std::uint8_t digits = 7;
};
IPtr<TSearchResults> ResultsOver(const TempFolder& folder, const std::vector<ExportSource>& sources);

// Every record of a table, each as its ten field values in table order, texts decoded from
// `codePage` and numbers in decimal.
std::vector<QStringList> ReadTable(const QString& path, int codePage);

// The attribute values of each <phone> element of an XML export, in the text export's column
// order, an absent attribute as an empty text (numbers as "0"). Fails the test when the file is
// not well-formed.
std::vector<QStringList> ReadXml(const QString& path);

// The records as readable text for comparisons: fields separated by "|", one record a line.
std::string Rows(const std::vector<QStringList>& records);

// Whether this process holds the file open.
bool IsOpenInProcess(const QString& path);
