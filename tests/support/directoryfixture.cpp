#include "tests/support/directoryfixture.h"

#include <QFile>
#include <stdexcept>

TPhoneItem Item(std::uint32_t phone, const QString& last, const QString& first, const QString& middle,
                const QString& town, const QString& street, std::int32_t building, const QString& buildingC,
                std::int32_t flat, const QString& flatC) {
    return TPhoneItem{phone, last, first, middle, town, street, building, buildingC, flat, flatC};
}

void WriteDirectory(const QString& path, const std::vector<TPhoneItem>& items, const CreatorOptions& options) {
    TPhoneCreator creator(options.digits, options.codePage, options.langId, options.listMode);
    creator.ReplaceDuplicates = options.replaceDuplicates;
    for (const TPhoneItem& i : items)
        creator.AddItem(i.Phone, i.LastName, i.FirstName, i.MiddleName, i.Town, i.Street, i.Building, i.BuildingC,
                        i.Flat, i.FlatC);
    creator.SaveToFile(path);
}

void WriteTinyDirectory(const QString& path) {
    WriteDirectory(path,
                   {Item(101, "Петров", {}, {}, {}, {}, 4),
                    Item(100, "Иванов", "Иван", {}, "Город", {}, 12, {}, 0, "а")},
                   {3, 1251, 1049, false, false});
}

std::vector<TPhoneItem> ReadItems(TDataFile& file) {
    std::vector<TPhoneItem> items;
    file.Open();
    for (int r = 0; r < file.RecordCount(); ++r) {
        TPhoneRecord rec;
        file.ReadRecord(r, rec);
        items.push_back(Item(static_cast<std::uint32_t>(GetPartInt(rec, rpPhone)), GetPartText(rec, rpLastName),
                             GetPartText(rec, rpFirstName), GetPartText(rec, rpMiddleName), GetPartText(rec, rpTown),
                             GetPartText(rec, rpStreet), GetPartInt(rec, rpBuilding), GetPartText(rec, rpBuildingC),
                             GetPartInt(rec, rpFlat), GetPartText(rec, rpFlatC)));
    }
    file.Close();
    return items;
}

bool SameItem(const TPhoneItem& a, const TPhoneItem& b) {
    return a.Phone == b.Phone && a.LastName == b.LastName && a.FirstName == b.FirstName &&
           a.MiddleName == b.MiddleName && a.Town == b.Town && a.Street == b.Street && a.Building == b.Building &&
           a.BuildingC == b.BuildingC && a.Flat == b.Flat && a.FlatC == b.FlatC;
}

QString ItemText(const TPhoneItem& i) {
    return QStringList{QString::number(i.Phone), i.LastName, i.FirstName, i.MiddleName, i.Town, i.Street,
                       QString::number(i.Building), i.BuildingC, QString::number(i.Flat), i.FlatC}
        .join(u'|');
}

QByteArray ReadWholeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}
